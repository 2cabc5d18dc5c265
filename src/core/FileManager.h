// Text files as lists, and the word lists that guard what players type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vardel {

class FileManager {
public:
    using Words = std::vector<std::string>;

    static FileManager* Inst();
    /// The entries between separators and line feeds; always at least one, which may be empty.
    Words fetch_file_contents(std::string_view path, std::string_view separator) const;

    /// The sensitive words.
    const Words& illegalWrods();
    /// The words that keep a note from being sent.
    const Words& illegalWrods_Nonblank();
    bool whether_contain_string(const Words& words, std::string_view text) const;
    bool is_illegal(std::string_view text) { return whether_contain_string(illegalWrods(), text); }
    bool is_blanked_illegal(std::string_view text) { return whether_contain_string(illegalWrods_Nonblank(), text); }
    void replace_all_illegal(std::string& text, std::string_view replacement);
    std::string rand_item(const Words& words) const;

private:
    const Words& word_list(Words& cache, std::string_view path) const;

    Words illegal_words_;
    Words blanked_words_;
};

}  // namespace vardel
