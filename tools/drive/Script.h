// A script's lines, split into words.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// Ends the script at the current line.
template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

struct Line {
    /// "file:number".
    std::string place;
    std::string text;
};

/// The lines that hold a command, with those of included files in their place.
std::vector<Line> read_script(const std::string& file);

std::string unquoted(std::string_view word);
float to_number(const std::string& word);

/// The words of a line, taken from the left. Spaces inside double quotes do not part words.
class Words {
public:
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    /// As it is written; empty at the end of the line.
    std::string peek() const { return empty() ? "" : words_[next_]; }
    bool at_number() const;

    std::string raw();
    std::string word() { return unquoted(raw()); }
    float number() { return to_number(raw()); }
    int integer() { return static_cast<int>(number()); }
    /// All that is left, which may be nothing.
    std::string rest();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace drive
