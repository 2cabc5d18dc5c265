// What a program settles before launch: the folders and the screen's size. Whatever is of no use throws
// std::runtime_error with a message of one line.
#pragma once

#include <string>

#include "engine/Geometry.h"

namespace platform {

/// The folder of this name beside the one that holds the running program.
std::string beside_program(const std::string& name);
/// Under XDG_DATA_HOME.
std::string default_data_folder();
void check_resource_folder(const std::string& folder);
/// Points the engine's files and stored settings at these folders, making the data folder if need be.
void use_folders(const std::string& resources, const std::string& data);
/// From "WxH".
engine::Size parse_size(const std::string& text);

}  // namespace platform
