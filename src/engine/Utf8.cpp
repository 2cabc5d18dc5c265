#include "engine/Utf8.h"

namespace engine::utf8 {

std::string_view first(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t size = lead < 0xC2 || lead > 0xF4 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (size == 1 || size > text.size()) return text.substr(0, 1);

    // The second byte's range rules out overlong forms, surrogates and what lies past U+10FFFF.
    const unsigned char lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    bool valid = byte(1) >= lowest && byte(1) <= highest;
    for (std::size_t i = 2; i < size; ++i) valid = valid && (byte(i) & 0xC0) == 0x80;
    return text.substr(0, valid ? size : 1);
}

std::string_view last(std::string_view text) {
    return text.empty() ? text : characters(text).back();
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> all;
    while (!text.empty()) {
        all.push_back(first(text));
        text.remove_prefix(all.back().size());
    }
    return all;
}

int length(std::string_view text) {
    return static_cast<int>(characters(text).size());
}

std::string_view prefix(std::string_view text, int count) {
    std::size_t size = 0;
    for (; count > 0 && size < text.size(); --count) size += first(text.substr(size)).size();
    return text.substr(0, size);
}

std::string printable(std::string_view text) {
    std::string result;
    for (const std::string_view character : characters(text)) {
        const auto lead = static_cast<unsigned char>(character[0]);
        if (character.size() == 1 && lead >= 0x80) {
            result += "\uFFFD";
        } else if ((lead >= ' ' && lead != 0x7F) || lead == '\n') {
            result += character;
        }
    }
    return result;
}

}  // namespace engine::utf8
