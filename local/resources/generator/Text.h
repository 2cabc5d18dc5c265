// Small helpers for reading the sources: files, words and SVG tags.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

using Values = std::map<std::string, std::string, std::less<>>;

std::string read_file(const std::string& file);
void write_file(const std::string& file, std::string_view contents);
/// The files below a folder, by their paths from it, in order.
std::vector<std::string> files_below(const std::string& folder);

/// The pieces between any of the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string replace_all(std::string text, std::string_view from, std::string_view to);
/// The UTF-8 characters of a text.
std::vector<std::string> characters(std::string_view text);
std::optional<double> to_number(std::string_view text);
std::string escape_xml(std::string text);
std::string unescape_xml(std::string text);

/// An XML element and where it lies in its text.
struct Tag {
    size_t begin = 0;
    size_t end = 0;
    Values attributes;
    std::string content;

    std::string text(std::string_view name, std::string_view otherwise = "") const;
    double number(std::string_view name, double otherwise = 0) const;
};

std::optional<Tag> find_tag(std::string_view xml, std::string_view name, size_t from = 0);
/// Puts what `replacement` gives in the place of every outermost element of that name.
std::string replace_tags(std::string_view xml, std::string_view name,
                         const std::function<std::string(const Tag&)>& replacement);

}  // namespace resources
