// Splitting texts and replacing within them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vardel {

class StringUtil {
public:
    static StringUtil* sharedStrUtil();
    /// Stops splitting at the first empty piece: "a;;b" gives "a" and ";b". A last empty piece is left out.
    std::vector<std::string> split(std::string_view text, std::string_view separator) const;
};

/// Makes `pieces` the pieces between separators, empty ones too.
void SplitString(std::vector<std::string>& pieces, std::string_view text, char separator);

/// Returns the number of replacements. What was put in is not searched again, and an empty `from` matches nothing.
int replace_all(std::string& text, std::string_view from, std::string_view to);
inline int ReplaceStringWithGivenSubstring(std::string& text, std::string_view from, std::string_view to) {
    return replace_all(text, from, to);
}

}  // namespace vardel
