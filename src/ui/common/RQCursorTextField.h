// A one-line text field with a fading cursor bar and built-in length limits, which remembers its text when the
// keyboard closes.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/TextInput.h"
#include "ui/common/KeyboardTouches.h"

namespace vardel {

class RQCursorTextField : public KeyboardTouches<TextField> {
public:
    static Ref<RQCursorTextField> textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                           float fontSize);
    RQCursorTextField(const std::string& placeholder, Font font);

    void initCursorSprite(int height);
    void openIME() override;
    void closeIME() override;
    /// The same as closing the keyboard.
    void keyboardWillHide() { closeIME(); }
    Rect getRect() const override;

    const std::string& getInputText() const { return inputText; }
    Node* getCursor() const { return cursorSprite; }

    /// Set whenever a keyboard closes on any such field.
    static inline bool imeBool = false;

    void on_enter() override;
    void on_exit() override;

protected:
    Rect closing_area() const override;
    Rect opening_area() const override;

private:
    bool insert_text(std::string_view typed);
    bool delete_backward_text();
    void place_cursor_at_end();
    void on_detached();

    Node* cursorSprite = nullptr;
    Vec2 cursorPos;
    std::string inputText;
};

}  // namespace vardel
