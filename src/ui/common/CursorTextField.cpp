/*
 * Shows an editable text whose cursor is a character blinked in and out of the label itself.
 * inputText holds the real content, while the label shows it bare, with the cursor, or as a space
 * when empty, so the content must never be read from the label. The inner field's keyboard events
 * start and stop the blink. Its insert and delete hooks update inputText, involve the delegate,
 * and return whether the label should leave the edit alone.
 */
#include "ui/common/CursorTextField.h"

#include "core/DisplayManager.h"
#include "engine/Graphics.h"
#include "engine/Utf8.h"

namespace vardel {
namespace {

constexpr auto kCursor = "|";
constexpr int kShortLimit = 30;
constexpr Color kOutlineColor{200, 10, 200, 200};
constexpr float kOutlineWidth = 4;

}  // namespace

Ref<CursorTextField> CursorTextField::cursorTextFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                                     HAlign alignment, const std::string& fontName,
                                                                     float fontSize) {
    auto field = make<CursorTextField>(placeholder, Font{fontName, fontSize}, dimensions, alignment);
    field->set_swallows_touches(false);
    return field;
}

Ref<CursorTextField> CursorTextField::cursorTextFieldWithPlaceHolder(const std::string& placeholder,
                                                                     const std::string& fontName, float fontSize) {
    auto field = make<CursorTextField>(placeholder, Font{fontName, fontSize}, Size{}, HAlign::Left);
    // The limit counts bytes, as on_insert does: ten Chinese characters of three UTF-8 bytes each
    // reach 30.
    field->maxLength = kShortLimit;
    return field;
}

CursorTextField::CursorTextField(const std::string& placeholder, Font font, Size dimensions, HAlign alignment) {
    set_touch_enabled(true);
    auto field = TextField::create(placeholder, std::move(font), dimensions, alignment);
    field->on_insert = [this](std::string_view text) { return on_insert(text); };
    field->on_delete = [this](std::string_view last) { return on_delete(last); };
    field->on_keyboard_opened = [this] { on_attached(); };
    field->on_keyboard_closed = [this] { on_detached(); };
    textField = add_anchored(field, anchor::kCentre, {});
}

void CursorTextField::openIME() {
    keyboardOpen = true;
    // This only asks for the keyboard; the blink starts in on_attached, once the field reports it
    // open.
    textField->open_keyboard();
}

void CursorTextField::closeIME() {
    keyboardOpen = false;
    textField->close_keyboard();
}

void CursorTextField::setDimensions(Size size) {
    textField->set_box(size);
    // The frame is centred on the field, 20 wider on each side and 10 higher above and below: a
    // box of 200 by 40 gives {-120, -30, 240, 60}.
    outlineRect = Rect(-(size.width + 40) / 2, -(size.height + 20) / 2, size.width + 40, size.height + 20);
}

Rect CursorTextField::getRect() const {
    const auto* display = DisplayManager::Inst();
    return {display->W() / 2 - 190, display->H() / 2 - 175, 375, 360};
}

Rect CursorTextField::closing_area() const {
    const auto* display = DisplayManager::Inst();
    return {0, display->H() * 0.3f, display->W(), 800};
}

void CursorTextField::showCursor() {
    // Stopping by tag first keeps a repeated call from running two blinks at once. One round takes
    // 0.6 seconds and begins with the cursor shown.
    stop_action(kBlinkTag);
    run(act::forever(act::sequence({act::call([this] { insertCursor(); }), act::delay(0.3f),
                                    act::call([this] { deleteCursor(); }), act::delay(0.3f)})),
        kBlinkTag);
}

void CursorTextField::hideCursor() {
    // The blink has to stop before the text is written, or its next step would put the cursor or
    // the space back.
    stop_actions();
    cursorShown = false;
    textField->set_text(inputText);
}

void CursorTextField::insertCursor() {
    cursorShown = true;
    textField->set_text(inputText + kCursor);
}

void CursorTextField::deleteCursor() {
    cursorShown = false;
    // A space keeps the placeholder away while the keyboard is open.
    textField->set_text(inputText.empty() ? " " : inputText);
}

// Rewrites the label in the form that the current half of the blink calls for, without disturbing
// its rhythm.
void CursorTextField::showContent() {
    if (!attached) {
        textField->set_text(inputText);
    } else if (cursorShown) {
        insertCursor();
    } else {
        deleteCursor();
    }
}

bool CursorTextField::on_insert(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // At the limit the field keeps nothing and asks no one: the label handles the text as it would unwatched.
    if (inputLength >= maxLength) return false;
    // A delegate that returns true takes the text over: neither inputText nor the label receives
    // it.
    if (delegate && delegate->onCursorTextFieldInsertText(this, text, length)) return true;
    // The label takes the text too, after what the blink last wrote; the next blink step writes the content afresh.
    inputText += text;
    inputLength += length;
    return false;
}

bool CursorTextField::on_delete(std::string_view shown_last) {
    // While the label ends with the cursor, a backspace deletes nothing.
    if (inputText.empty() || shown_last == kCursor) return true;
    // The whole last character of the content goes, so that a label behind an owner's write cannot split one.
    const std::string last(utf8::last(inputText));
    // Content and length shrink by the same bytes: "a中" is 4 long, its last character 3, which
    // leaves "a" and 1. The delegate hears of it afterwards and cannot refuse.
    inputText.resize(inputText.size() - last.size());
    inputLength -= static_cast<int>(last.size());
    if (delegate) delegate->onCursorTextFieldDeleteBackward(this, last, static_cast<int>(last.size()));
    return false;
}

void CursorTextField::on_attached() {
    attached = true;
    showCursor();
    if (delegate) delegate->onCursorTextFieldAttachWithIME(this);
}

void CursorTextField::on_detached() {
    attached = false;
    hideCursor();
    if (delegate) delegate->onCursorTextFieldDetachWithIME(this);
}

void CursorTextField::on_enter() {
    // The box keeps its size; the call is made to work out outlineRect for draw_tree.
    setDimensions(textField->box());
}

void CursorTextField::on_exit() {
    cancel_timers();
    stop_actions();
    set_touch_enabled(false);
}

void CursorTextField::draw_tree(Graphics& graphics, const Transform& to_stage) {
    Layer::draw_tree(graphics, to_stage);
    if (!outlineEnabled) return;
    const Rect& r = outlineRect;
    const float w = kOutlineWidth;
    // Four strips form the frame, each lying inside the rectangle, and they are drawn after the
    // children so that they end up on top.
    for (const Rect& edge : {Rect(r.x, r.y, r.width, w), Rect(r.x, r.top() - w, r.width, w),
                             Rect(r.x, r.y, w, r.height), Rect(r.right() - w, r.y, w, r.height)}) {
        graphics.fill(edge, to_stage, kOutlineColor);
    }
}

}  // namespace vardel
