/*
 * Keeps the typed text apart from the label that shows it: the setters store a value and call
 * refresh(), which rewrites the label. Stage decides which input has the keyboard and reports
 * changes through focus_changed(). TextField takes its size from the label, while EditBox has a
 * fixed size, slides the label inside a clipped window and adds a caret. The label stays empty
 * until a derived constructor refreshes it.
 */
#include "engine/TextInput.h"

#include <algorithm>

#include "engine/Clip.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/Utf8.h"

namespace engine {
namespace {
constexpr float kBoxPadding = 8;
}

TextInput::TextInput(Font font, std::string placeholder)
    : label_(Label::create("", std::move(font))), placeholder_(std::move(placeholder)) {
    set_anchor(anchor::kCentre);
}

void TextInput::open_keyboard() {
    stage().set_focus(this);
}

void TextInput::close_keyboard() {
    // Another input may hold the keyboard, and it must not lose it here.
    if (has_keyboard()) stage().set_focus(nullptr);
}

bool TextInput::has_keyboard() const {
    return stage().focus() == this;
}

void TextInput::set_text(std::string text) {
    text_ = std::move(text);
    refresh();
}

void TextInput::set_placeholder(std::string text, Color color) {
    placeholder_ = std::move(text);
    placeholder_color_ = color;
    refresh();
}

void TextInput::set_text_color(Color color) {
    text_color_ = color;
    refresh();
}

void TextInput::set_composition(std::string text) {
    composition_ = std::move(text);
    refresh();
}

void TextInput::insert(std::string_view typed) {
    set_composition({});
    // Typing stops at the first line break: for ab, a break and cd, ab is inserted, the keyboard
    // closes, on_return runs and cd is dropped. By returning true, on_insert claims the text, or
    // the break, and the default handling is skipped.
    const std::size_t line_end = typed.find('\n');
    const std::string line = utf8::printable(typed.substr(0, line_end));
    if (!line.empty() && !(on_insert && on_insert(line))) {
        const std::string whole = text_ + line;
        // A max_length_ of 0 means no limit.
        set_text(max_length_ > 0 ? std::string(utf8::prefix(whole, max_length_)) : whole);
        if (on_changed) on_changed();
    }
    if (line_end == typed.npos || (on_insert && on_insert("\n"))) return;
    close_keyboard();
    if (on_return) on_return();
}

void TextInput::delete_backward() {
    const std::string last(utf8::last(text_));
    if (last.empty() || (on_delete && on_delete(last))) return;
    // Measured again, because on_delete may have changed text_ since the copy was made.
    set_text(text_.substr(0, text_.size() - utf8::last(text_).size()));
    if (on_changed) on_changed();
}

void TextInput::focus_changed(bool focused) {
    // A half-composed text does not outlive a change of focus. The refresh this causes also lets
    // EditBox place its label for the new state.
    set_composition({});
    if (const auto& callback = focused ? on_keyboard_opened : on_keyboard_closed) callback();
}

void TextInput::refresh() {
    const bool empty = text_.empty() && composition_.empty();
    label_->set_text(empty ? placeholder_ : visible_text() + composition_);
    label_->set_color(empty ? placeholder_color_ : text_color_);
}

TextField::TextField(std::string placeholder, Font font, Size box, HAlign align)
    : TextInput(std::move(font), std::move(placeholder)) {
    label_->set_alignment(align);
    add_anchored(label_, anchor::kBottomLeft, {});
    set_box(box);
}

void TextField::set_box(Size box) {
    label_->set_box(box);
    refresh();
}

void TextField::refresh() {
    TextInput::refresh();
    set_size(label_->size());
}

EditBox::EditBox(Size size, std::string_view background, Font font) : TextInput(font, "") {
    set_size(size);
    set_touch_enabled(true);
    if (!background.empty()) add_at(NineSlice::create(background, size), middle());
    Node* window = add(ClipRect::create({kBoxPadding / 2, 0, size.width - kBoxPadding, size.height}));
    window->add_anchored(label_, anchor::kLeft, at(0, 0.5f));
    caret_ = window->add_at(ColorLayer::create(kWhite, {2, font.size}), {0, (size.height - font.size) / 2});
    caret_->set_visible(false);
    // Has to wait until label_ and caret_ are both in place, since it moves them.
    refresh();
}

void EditBox::set_password(bool masked) {
    masked_ = masked;
    refresh();
}

bool EditBox::on_touch_began(const Touch& touch) {
    return contains(touch.location);
}

void EditBox::on_touch_ended(const Touch& touch) {
    // The keyboard opens on lifting, and a finger that slid out of the box opens nothing.
    if (contains(touch.location)) open_keyboard();
}

void EditBox::focus_changed(bool focused) {
    // Without this a blink from before would go on and could show the caret again after the focus
    // is lost.
    caret_->stop_actions();
    caret_->set_visible(focused);
    if (focused) {
        caret_->run(act::forever(act::sequence({act::show(), act::delay(0.5f), act::hide(), act::delay(0.5f)})));
    }
    TextInput::focus_changed(focused);
}

void EditBox::refresh() {
    TextInput::refresh();
    // While typing, a text that is too long slides left so that its end stays in view.
    const float typed_width = text().empty() ? 0 : label_->width();
    // At width 200 with padding 8, a text of 100 stays at 8, while one of 250 moves to -58, which
    // puts the caret at 192. The width is read after the base refresh, when the label has its new
    // text. A placeholder counts as width 0, so the caret stands at its start.
    label_->set_x(has_keyboard() ? std::min(kBoxPadding, width() - kBoxPadding - typed_width) : kBoxPadding);
    caret_->set_x(label_->x() + typed_width);
    caret_->set_color(label_->color());
}

std::string EditBox::visible_text() const {
    if (!masked_) return text();
    std::string dots;
    // Counts by utf8::length, not by bytes, so the mask does not grow with the size of the
    // encoding.
    for (int i = utf8::length(text()); i > 0; --i) dots += "•";
    return dots;
}

}  // namespace engine
