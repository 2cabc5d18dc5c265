/*
 * Cuts texts at separators and replaces substrings in place.
 */
#include "core/StringUtil.h"

#include "core/AppUtil.h"
#include "engine/Lasting.h"

namespace vardel {

StringUtil* StringUtil::sharedStrUtil() {
    return &lasting<StringUtil>();
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) const {
    std::vector<std::string> pieces;
    // An empty separator is found at 0, so the loop does not start and the whole text is one
    // piece.
    for (auto at = text.find(separator); at != text.npos && at > 0; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    if (!text.empty()) pieces.emplace_back(text);
    return pieces;
}

void SplitString(std::vector<std::string>& pieces, std::string_view text, char separator) {
    pieces.clear();
    AppUtil::split(text, {&separator, 1}, pieces);
}

int replace_all(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return 0;
    int count = 0;
    // Resuming behind the inserted text keeps this finite: "a" to "aa" turns "aba" into "aabaa"
    // and returns 2.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

}  // namespace vardel
