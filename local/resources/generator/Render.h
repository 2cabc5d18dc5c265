// Turns SVG into picture files.
#pragma once

#include <string>

namespace resources {

/// Writes a PNG or a JPEG, as the file's name says. Two elements of our own may stand in the SVG, each centred on
/// x, y: <caption x y w h size fill stroke outline align font>, which shrinks to fit, and <icon x y size>, an emoji.
void render_picture(const std::string& svg, const std::string& file);

}  // namespace resources
