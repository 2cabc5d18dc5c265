// How the social screens measure what players type: nicknames to search for, and notes.
#pragma once

#include <string>
#include <string_view>

namespace vardel::social_text {

/// Why a nickname may not be searched for; Fine when it may.
enum class NicknameFault { Fine, Empty, NoUnits, BrokenCharacters, TooLong, Sensitive };

/// A byte below 0x80 is one unit and three other bytes are one more, as when a nickname is made.
NicknameFault check_nickname(std::string_view text, bool (*is_sensitive)(std::string_view));
/// The toast for a fault; empty for Fine.
const char* nickname_toast(NicknameFault fault);

constexpr int kNoteUnits = 50;

/// A printable ASCII byte is one unit and every three other bytes are one more.
int note_units(std::string_view text);
/// What is kept of `typed` when it is appended to a note of `used` units: all of it, or what comes before the byte
/// that takes the note past the limit, cut two bytes earlier when that byte is not printable ASCII, and never
/// inside a character.
std::string_view fit_note(int used, std::string_view typed);

}  // namespace vardel::social_text
