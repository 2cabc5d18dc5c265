#include "core/FileManager.h"

#include <algorithm>

#include "core/AppUtil.h"
#include "core/StringUtil.h"
#include "engine/Lasting.h"
#include "engine/Random.h"

namespace vardel {

FileManager* FileManager::Inst() {
    return &lasting<FileManager>();
}

FileManager::Words FileManager::fetch_file_contents(std::string_view path, std::string_view separator) const {
    std::string text = AppUtil::read_file(path);
    ReplaceStringWithGivenSubstring(text, separator, "\n");
    Words entries;
    SplitString(entries, text, '\n');
    return entries;
}

const FileManager::Words& FileManager::word_list(Words& cache, std::string_view path) const {
    if (cache.empty()) cache = fetch_file_contents(path, "、");
    return cache;
}

const FileManager::Words& FileManager::illegalWrods() {
    return word_list(illegal_words_, "conf/learn2");
}

const FileManager::Words& FileManager::illegalWrods_Nonblank() {
    return word_list(blanked_words_, "conf/blanked");
}

bool FileManager::whether_contain_string(const Words& words, std::string_view text) const {
    return std::ranges::any_of(words, [&](const auto& word) { return !word.empty() && text.find(word) != text.npos; });
}

void FileManager::replace_all_illegal(std::string& text, std::string_view replacement) {
    for (const std::string& word : illegalWrods()) replace_all(text, word, replacement);
}

std::string FileManager::rand_item(const Words& words) const {
    // An empty list gives an empty text rather than a read past its end.
    if (words.empty()) return "";
    // In double: a float fraction rounds the highest draws up to 1, and the last entry would lose them to the first.
    return words[static_cast<std::size_t>(random_fraction() * static_cast<double>(words.size()))];
}

}  // namespace vardel
