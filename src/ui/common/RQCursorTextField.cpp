/*
 * Keeps the typed text within its byte limits and moves a blinking bar to the end of it. The
 * constructor hooks typing, deleting and the keyboard's opening and closing to the private methods
 * here. `inputText` holds the real content, and the label is set from it after each change, so it
 * may show the placeholder while `inputText` is empty. When the keyboard closes, the text is
 * stored as a setting.
 */
#include "ui/common/RQCursorTextField.h"

#include <algorithm>

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/SettingKeys.h"
#include "engine/Utf8.h"

namespace vardel {
namespace {

// The limits count UTF-8 bytes, not characters: 15 bytes hold five characters of three bytes each.
constexpr std::size_t kAsciiLimit = 12;
constexpr std::size_t kMixedLimit = 15;
constexpr std::size_t kMixedTypedLimit = 14;

}  // namespace

Ref<RQCursorTextField> RQCursorTextField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                                   const std::string& fontName, float fontSize) {
    auto field = make<RQCursorTextField>(placeholder, Font{fontName, fontSize});
    // The cursor is made in this second step, so a field built by the constructor alone has none.
    // That is why the other methods test `cursorSprite` before using it.
    field->initCursorSprite(static_cast<int>(fontSize));
    return field;
}

RQCursorTextField::RQCursorTextField(const std::string& placeholder, Font font)
    : KeyboardTouches<TextField>(placeholder, std::move(font)) {
    on_insert = [this](std::string_view typed) { return insert_text(typed); };
    on_delete = [this](std::string_view) { return delete_backward_text(); };
    on_keyboard_opened = [this] {
        if (!inputText.empty()) place_cursor_at_end();
    };
    on_keyboard_closed = [this] { on_detached(); };
}

void RQCursorTextField::initCursorSprite(int height) {
    auto cursor = ColorLayer::create(kWhite, Size(4, height));
    cursor->set_ignores_anchor(false);
    cursor->set_anchor(anchor::kCentre);
    cursorPos = {0, label_->height() / 2 + 2};
    cursorSprite = add_at(cursor, cursorPos);
    // The blinking never stops, with a cycle of 0.5 s; opening and closing the keyboard only
    // switch the bar's visibility.
    cursorSprite->run(act::forever(act::sequence({act::fade_out(0.25f), act::fade_in(0.25f)})));
    cursorSprite->set_visible(false);
    inputText.clear();
}

void RQCursorTextField::openIME() {
    keyboardOpen = true;
    if (cursorSprite) cursorSprite->set_visible(true);
    open_keyboard();
}

void RQCursorTextField::closeIME() {
    keyboardOpen = false;
    if (cursorSprite) cursorSprite->set_visible(false);
    // The flag is static, so it is shared by all these fields, and this class never sets it back
    // to false.
    imeBool = true;
    close_keyboard();
}

Rect RQCursorTextField::getRect() const {
    const auto* display = DisplayManager::Inst();
    return {display->W() / 2 - 183, display->H() * 0.37f, 366, 80};
}

// The closing area's odd shape, height-wide and width-high, is the field's own.
Rect RQCursorTextField::closing_area() const {
    const auto* display = DisplayManager::Inst();
    return {0, display->W() * 0.3f, display->H(), 800};
}

Rect RQCursorTextField::opening_area() const {
    const auto* display = DisplayManager::Inst();
    return {display->W() / 2 - 270, display->H() * 0.454f, 305, 100};
}

bool RQCursorTextField::insert_text(std::string_view typed) {
    if (typed.starts_with('\n')) return false;
    const bool has_ascii = std::ranges::any_of(typed, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool has_other = std::ranges::any_of(typed, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    // The limit follows from the newly typed piece, not from what the field already holds. With 12
    // ASCII bytes kept, another letter is refused, but a three-byte character still fits, as 12 +
    // 3 = 15.
    const bool ascii_only = has_ascii && !has_other;
    const bool typed_fits =
        ascii_only ? (!typed.empty() && typed.size() <= kAsciiLimit) : (!has_ascii || typed.size() <= kMixedTypedLimit);
    const std::size_t limit = ascii_only ? kAsciiLimit : kMixedLimit;
    if (typed_fits) {
        // A character that would pass the limit is dropped whole, never in part.
        for (std::string_view character : utf8::characters(typed)) {
            // Skipping rather than stopping lets a shorter character later in the piece still get
            // in: at 13 bytes, a three-byte character is dropped, but a letter after it makes 14.
            if (inputText.size() + character.size() > limit) continue;
            inputText += character;
        }
    }
    set_text(inputText);
    // After typing the cursor stands at the label's end, which is the placeholder's when nothing was kept.
    place_cursor_at_end();
    return true;
}

bool RQCursorTextField::delete_backward_text() {
    // Takes off a whole character, so a three-byte one brings 15 bytes down to 12 and no broken
    // UTF-8 stays behind.
    inputText.resize(inputText.size() - utf8::last(inputText).size());
    set_text(inputText);
    if (inputText.empty()) {
        // The label's width can't be used here, since an empty field shows the placeholder and the
        // bar would land behind it.
        if (cursorSprite) cursorSprite->set_x(0);
    } else {
        place_cursor_at_end();
    }
    return true;
}

void RQCursorTextField::place_cursor_at_end() {
    if (cursorSprite) cursorSprite->set_x(label_->width());
}

void RQCursorTextField::on_detached() {
    keyboardOpen = false;
    if (cursorSprite) cursorSprite->set_visible(false);
    store_setting(setting::kName, inputText);
}

void RQCursorTextField::on_enter() {}

void RQCursorTextField::on_exit() {
    set_touch_enabled(false);
}

}  // namespace vardel
