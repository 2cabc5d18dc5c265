// What the company's screens share: the UI font, the two looks of a pressed button, the way back to the task hub,
// the typewriter's character count, the pieces of animation frames, the wait overlay around a request, and how a
// value of their tables is read.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Pictures.h"

namespace vardel::company {

inline constexpr float kFade = 0.6f;
inline constexpr Color kDarkText{80, 63, 68};
inline constexpr Color kPressedTint{166, 166, 166};

Font ui_font(float size);
float W();
float H();

/// The dialogue screens press a button by showing a grey copy of its picture.
Ref<Button> tinted_button(const std::string& picture, Button::Callback on_tap);
/// The other screens grow the same picture a little.
Ref<Button> scaled_button(const std::string& picture, Button::Callback on_tap, float pressed_scale = 1.02f);
/// Greys a button and takes its taps away, as the tutorial does with the ways out.
void disable_tinted(Button& button);

/// A new scene with the task hub; the task result passes its phase-up.
void open_task_hub(bool levelup, float fade = kFade);

/// Characters of a UTF-8 text as the company's typewriters count them: a byte below 130 is one character, a byte of
/// 130 or more starts one of three bytes. The walk never reads past the end of a shorter last character.
int character_count(const std::string& text);
/// The first `count` characters by the same walk; the whole text when the count reaches its end.
std::string first_characters(const std::string& text, int count);

/// An animation frame: the piece of `size` at the top left of a picture, or less when the picture is smaller.
Frame frame_piece(const std::string& picture, Size size);

/// A value of a record of the company's tables (tasks, task and mystery dialogues, dates): every value is text,
/// and one of another kind, or a missing one, reads as empty text.
std::string table_text(const Value& record, std::string_view key);
/// The same text as a decimal number, by its leading digits: empty text, and text that starts otherwise, give 0.
int table_number(const Value& record, std::string_view key);

void show_wait();
void end_wait();
void toast(const std::string& text);

}  // namespace vardel::company
