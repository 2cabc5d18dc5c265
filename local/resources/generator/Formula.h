// The {formulas} of drawings and manifests, and the palette.
#pragma once

#include "generator/Text.h"

namespace resources {

/// A name from the palette or #rrggbb.
bool is_colour(std::string_view word);

/// Replaces each {formula}: a value's name, arithmetic, a colour with its shades, or "colour>colour" for a gradient.
/// The gradients that the result refers to are put into `gradients` by their ids.
std::string fill_in(std::string_view text, const Values& values, Values& gradients);

}  // namespace resources
