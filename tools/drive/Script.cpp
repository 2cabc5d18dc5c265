/*
 * Reads a script into lines and splits a line into words for commands to take. read_script expands
 * includes first, so its caller gets one flat list in which each line still carries its own file
 * and number. Words then cuts a line once, when it is built, and hands the pieces out from the
 * left. An unreadable file, a missing word or a bad number ends in fail, which throws.
 */
#include "drive/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>

namespace drive {

namespace {

constexpr int kDeepestInclude = 16;

std::optional<float> parse_number(const std::string& word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `end` can be read here because a std::string keeps a zero after its last character. Anything
    // else there is left over, so "12x" is no number.
    if (error != std::errc() || *end) return {};
    return number;
}

void append_lines(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
    std::ifstream in(file);
    // On Linux a directory can open as a stream and then yield no lines, so it is refused
    // explicitly.
    if (!in || std::filesystem::is_directory(file)) fail("cannot read {}", file.string());
    if (depth > kDeepestInclude) fail("{} includes itself", file.string());
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        Words words(text);
        if (words.empty()) continue;
        if (words.raw() == "include") {
            append_lines(file.parent_path() / words.word(), depth + 1, lines);
        } else {
            lines.push_back({fmt::format("{}:{}", file.string(), number), text});
        }
    }
}

}  // namespace

std::vector<Line> read_script(const std::string& file) {
    std::vector<Line> lines;
    append_lines(file, 0, lines);
    return lines;
}

std::string unquoted(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') return std::string(word);
    std::string text;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        if (word[i] == '"') return std::string(word);  // Several quoted pieces, as in JSON.
        const bool escaped = word[i] == '\\';
        if (escaped) ++i;
        text += escaped && word[i] == 'n' ? '\n' : word[i];
    }
    return text;
}

float to_number(const std::string& word) {
    if (const auto number = parse_number(word)) return *number;
    fail("{} is not a number", word);
}

Words::Words(std::string_view line) {
    constexpr std::string_view kSpaces = " \t\r";
    for (std::size_t end = 0, start; (start = line.find_first_not_of(kSpaces, end)) != line.npos;) {
        bool quoted = false;
        for (end = start; end < line.size() && (quoted || kSpaces.find(line[end]) == kSpaces.npos); ++end) {
            if (line[end] == '"') quoted = !quoted;
            if (line[end] == '\\') ++end;
        }
        std::string word(line.substr(start, end - start));
        const bool is_ordinal = !words_.empty() && parse_number(word.substr(1));
        // A # begins a comment unless a number follows it and a word came before: `Button #2 #
        // note` gives Button and #2, while a line that starts with #2 is skipped whole.
        if (word.front() == '#' && !is_ordinal) break;
        words_.push_back(std::move(word));
    }
}

bool Words::at_number() const {
    return parse_number(peek()).has_value();
}

std::string Words::raw() {
    if (empty()) fail("the command needs more words");
    return words_[next_++];
}

std::string Words::rest() {
    std::string text;
    while (!empty()) text += (text.empty() ? "" : " ") + raw();
    return unquoted(text);
}

}  // namespace drive
