// A one-line text field with a fading cursor bar and built-in length limits, which remembers its text when the
// keyboard closes.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/TextInput.h"

namespace vardel {

class RQCursorTextField : public TextField {
public:
    static Ref<RQCursorTextField> textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                           float fontSize);
    RQCursorTextField(const std::string& placeholder, Font font);

    void initCursorSprite(int height);
    void openIME();
    void closeIME();
    /// The same as closing the keyboard.
    void keyboardWillHide() { closeIME(); }
    Rect getRect() const;
    bool isInTextField(const Touch& touch) const;

    const std::string& getInputText() const { return inputText; }
    bool isKeyboardOpen() const { return keyboardOpen; }
    Node* getCursor() const { return cursorSprite; }

    /// Set whenever a keyboard closes on any such field.
    static inline bool imeBool = false;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;

private:
    bool insert_text(std::string_view typed);
    bool delete_backward_text();
    void place_cursor();
    void on_detached();

    Vec2 touchBeginPoint;
    Node* cursorSprite = nullptr;
    Vec2 cursorPos;
    bool keyboardOpen = false;
    std::string inputText;
};

}  // namespace vardel
