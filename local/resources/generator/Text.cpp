/*
 * Reads and writes whole files, splits and replaces text, and finds XML elements by plain text
 * search. replace_tags walks a text by calling find_tag from the end of the last element, and
 * find_tag calls itself to step over nested elements of the same name. Attributes and content stay
 * as written, with entities not decoded.
 */
#include "generator/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace resources {
namespace {

constexpr auto kNone = std::string_view::npos;
// The order matters: the ampersand is escaped first, or those in freshly made entities would be
// escaped again. unescape_xml goes backwards, so that an escaped entity is undone by one level
// only.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};

// The name must be followed by a space, a line break, / or >, so a search for icon passes over
// icons.
size_t find_opening(std::string_view xml, std::string_view name, size_t from) {
    const auto opening = fmt::format("<{}", name);
    for (size_t at = xml.find(opening, from); at != kNone; at = xml.find(opening, at + 1)) {
        if (xml.find_first_of(" \n/>", at) == at + opening.size()) return at;
    }
    return kNone;
}

}  // namespace

std::string read_file(const std::string& file) {
    std::ostringstream contents;
    // A file that cannot be opened reads as empty; update_tree relies on this when there is no
    // state file yet.
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

void write_file(const std::string& file, std::string_view contents) {
    // Flushing before the test lets a late write error show up here.
    if (!(std::ofstream(file, std::ios::binary) << contents << std::flush)) {
        throw std::runtime_error("cannot write " + file);
    }
}

std::vector<std::string> files_below(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code absent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, absent)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // The order of directory entries is unspecified, so sorting keeps the list the same
    // everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // There is one piece more than separators found, so even an empty text gives one empty piece.
    for (size_t end; (end = text.find_first_of(separators)) != kNone; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // Continues after the inserted text, so replacing LF by CR LF does not find its own LF again.
    // `from` must not be empty, as it would be found without end.
    for (size_t at = 0; (at = text.find(from, at)) != kNone; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character, and any other starts one.
        if ((byte & 0xC0) != 0x80 || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

std::optional<double> to_number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be the number: 12px and an empty text give nothing.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

std::string escape_xml(std::string text) {
    for (const auto& [plain, entity] : kEntities) text = replace_all(std::move(text), plain, entity);
    return text;
}

std::string unescape_xml(std::string text) {
    for (auto pair = std::rbegin(kEntities); pair != std::rend(kEntities); ++pair) {
        text = replace_all(std::move(text), pair->second, pair->first);
    }
    return text;
}

std::string Tag::text(std::string_view name, std::string_view otherwise) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(otherwise) : found->second;
}

double Tag::number(std::string_view name, double otherwise) const {
    const auto value = text(name);
    if (value.empty()) return otherwise;
    if (const auto number = to_number(value)) return *number;
    throw std::runtime_error(fmt::format("{}=\"{}\" is no number", name, value));
}

std::optional<Tag> find_tag(std::string_view xml, std::string_view name, size_t from) {
    Tag tag{find_opening(xml, name, from)};
    if (tag.begin == kNone) return std::nullopt;
    const auto found = [&](size_t place) {
        if (place == kNone) throw std::runtime_error(fmt::format("<{}> is not well formed", name));
        return place;
    };
    size_t at = tag.begin + 1 + name.size();
    // Reads name="value" pairs until / or > ends the opening tag. A repeated name keeps its first
    // value.
    while (at = found(xml.find_first_not_of(" \n", at)), xml[at] != '/' && xml[at] != '>') {
        const size_t equals = found(xml.find("=\"", at));
        const size_t quote = found(xml.find('"', equals + 2));
        tag.attributes.emplace(xml.substr(at, equals - at), xml.substr(equals + 2, quote - equals - 2));
        at = quote + 1;
    }
    if (xml[at] == '/') {
        tag.end = at + 2;
        return tag;
    }
    const auto closing = fmt::format("</{}>", name);
    // Each element of the same name that opens before the next closing tag is skipped whole. For a
    // g directly inside a g, the closing tag at 6 belongs to the inner one, so the search resumes
    // at 10 and finds the outer one's.
    size_t rest = ++at;
    while (find_opening(xml, name, rest) < found(xml.find(closing, rest))) rest = find_tag(xml, name, rest)->end;
    const size_t close = xml.find(closing, rest);
    tag.content = xml.substr(at, close - at);
    tag.end = close + closing.size();
    return tag;
}

std::string replace_tags(std::string_view xml, std::string_view name,
                         const std::function<std::string(const Tag&)>& replacement) {
    std::string result;
    size_t done = 0;
    while (const auto tag = find_tag(xml, name, done)) {
        result += xml.substr(done, tag->begin - done);
        result += replacement(*tag);
        // Resuming after the element means that text from `replacement` is not searched again.
        done = tag->end;
    }
    return result += xml.substr(done);
}

}  // namespace resources
