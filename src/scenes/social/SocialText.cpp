#include "scenes/social/SocialText.h"

#include <algorithm>

namespace vardel::social_text {

namespace {

constexpr std::size_t kCheckedBytes = 127;
constexpr int kLongestNickname = 10;

bool is_high(unsigned char byte) {
    return byte >= 0x80;
}

bool is_printable_ascii(unsigned char byte) {
    return byte >= 0x20 && byte <= 0x7E;
}

/// The length of the UTF-8 character that begins with this byte; 1 for a byte that begins none.
std::size_t character_length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

NicknameFault check_nickname(std::string_view text, bool (*is_sensitive)(std::string_view)) {
    if (text.empty()) return NicknameFault::Empty;
    const std::string_view checked = text.substr(0, kCheckedBytes);
    int low = 0, high = 0;
    for (const char c : checked) (is_high(static_cast<unsigned char>(c)) ? high : low)++;
    const int units = low + high / 3;
    if (units == 0) return NicknameFault::NoUnits;
    if (high % 3 != 0) return NicknameFault::BrokenCharacters;
    if (units > kLongestNickname) return NicknameFault::TooLong;
    if (is_sensitive && is_sensitive(checked)) return NicknameFault::Sensitive;
    return NicknameFault::Fine;
}

const char* nickname_toast(NicknameFault fault) {
    switch (fault) {
        case NicknameFault::Fine:
            return "";
        case NicknameFault::Empty:
            return "昵稱不能為空";
        case NicknameFault::NoUnits:
            return "昵稱錯誤,請重新輸入";
        case NicknameFault::BrokenCharacters:
        case NicknameFault::Sensitive:
            return "昵稱中含有非法字符,請重新輸入";
        case NicknameFault::TooLong:
            return "昵稱過長, 中文不能超過六個漢字~!";
    }
    return "";
}

int note_units(std::string_view text) {
    int ascii = 0, other = 0;
    for (const char c : text) (is_printable_ascii(static_cast<unsigned char>(c)) ? ascii : other)++;
    return ascii + other / 3;
}

std::string_view fit_note(int used, std::string_view typed) {
    // Whole characters only: a cut inside one would leave broken text.
    std::size_t kept = 0;
    while (kept < typed.size()) {
        const std::size_t length =
            std::min(character_length(static_cast<unsigned char>(typed[kept])), typed.size() - kept);
        if (used + note_units(typed.substr(0, kept + length)) > kNoteUnits) break;
        kept += length;
    }
    return typed.substr(0, kept);
}

}  // namespace vardel::social_text
