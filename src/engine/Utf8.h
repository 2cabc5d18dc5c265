// Stepping through UTF-8 by whole characters. A byte that is no part of a valid character counts as one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

/// The first character; empty for an empty text.
std::string_view first(std::string_view text);
std::string_view last(std::string_view text);
std::vector<std::string_view> characters(std::string_view text);
int length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, int count);
/// The text with each invalid byte replaced by U+FFFD and control characters other than line feeds left out.
std::string printable(std::string_view text);

}  // namespace engine::utf8
