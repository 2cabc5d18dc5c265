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

/// A byte inside a UTF-8 character, after the one that begins it.
bool is_continuation(unsigned char byte) {
    return byte >= 0x80 && byte < 0xC0;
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
    int ascii = 0, other = 0;
    for (std::size_t at = 0; at < typed.size(); ++at) {
        const auto byte = static_cast<unsigned char>(typed[at]);
        const bool printable = is_printable_ascii(byte);
        (printable ? ascii : other)++;
        if (used + ascii + other / 3 <= kNoteUnits) continue;
        // The cut falls before a printable byte that does not fit, and two bytes before another one, which drops
        // the whole three-byte character that it ends.
        std::size_t cut = printable ? at : at - std::min<std::size_t>(at, 2);
        // A cut inside a character would leave broken text: it moves back to where that character begins.
        while (cut > 0 && is_continuation(static_cast<unsigned char>(typed[cut]))) --cut;
        return typed.substr(0, cut);
    }
    return typed;
}

}  // namespace vardel::social_text
