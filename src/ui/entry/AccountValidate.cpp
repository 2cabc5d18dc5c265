/*
 * Checks account text byte by byte against ASCII ranges and reports the outcome as a code.
 */
#include "ui/entry/AccountValidate.h"

#include <algorithm>

namespace vardel {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes of 0x80 and up, as in any Chinese character, match none of these ranges, whether char is
// signed or not.
bool is_letter_or_digit(char c) {
    return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

bool AccountValidate::check_legal_number(std::string_view text) const {
    return std::ranges::all_of(text, is_digit);
}

bool AccountValidate::check_legal_text(std::string_view text) const {
    return std::ranges::all_of(text, is_letter_or_digit);
}

bool AccountValidate::check_legal_char(std::string_view text) const {
    return std::ranges::all_of(text, [](char c) { return c == '@' || c == '.'; });
}

// Length is judged before content: with a minimum of 6, "ab!" gives kTooShort, not kBadCharacter.
// An empty text gives kEmpty even when `min` is 0.
int AccountValidate::checkLiteralLegal(std::string_view text, int min, int max) const {
    const auto length = static_cast<int>(text.size());
    if (text.empty()) return kEmpty;
    if (length < min) return kTooShort;
    if (length > max) return kTooLong;
    if (!check_legal_text(text)) return kBadCharacter;
    return kPassed;
}

}  // namespace vardel
