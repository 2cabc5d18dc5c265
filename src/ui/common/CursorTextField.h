// A text area with a blinking "|" cursor that keeps its own copy of what was typed and lets a listener take over
// each insertion; the note composer writes into one.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/TextInput.h"
#include "ui/common/KeyboardTouches.h"

namespace vardel {

class CursorTextField;

class CursorTextFieldDelegate {
public:
    virtual ~CursorTextFieldDelegate() = default;
    /// True: the listener has taken the text, and the field keeps none of it.
    virtual bool onCursorTextFieldInsertText(CursorTextField* field, std::string_view text, int length) = 0;
    virtual void onCursorTextFieldDeleteBackward(CursorTextField* field, std::string_view text, int length) = 0;
    virtual void onCursorTextFieldAttachWithIME(CursorTextField* field) = 0;
    virtual void onCursorTextFieldDetachWithIME(CursorTextField* field) = 0;
};

class CursorTextField : public KeyboardTouches<Layer> {
public:
    /// A field with a fixed area; it takes nothing until its owner sets `maxLength`.
    static Ref<CursorTextField> cursorTextFieldWithPlaceHolder(const std::string& placeholder, Size dimensions,
                                                               HAlign alignment, const std::string& fontName,
                                                               float fontSize);
    /// A field that grows with its text and takes up to 30 bytes.
    static Ref<CursorTextField> cursorTextFieldWithPlaceHolder(const std::string& placeholder,
                                                               const std::string& fontName, float fontSize);
    CursorTextField(const std::string& placeholder, Font font, Size dimensions, HAlign alignment);

    virtual CursorTextFieldDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(CursorTextFieldDelegate* listener) { delegate = listener; }
    virtual void keyboardWillHide() { closeIME(); }

    void openIME() override;
    void closeIME() override;
    bool isAttached() const { return attached; }
    void setDimensions(Size size);
    Rect getOutlineRect() const { return outlineRect; }
    void setOutlineEnabled(bool enabled) { outlineEnabled = enabled; }
    /// The area, in window points, inside which a touch opens or closes the keyboard.
    Rect getRect() const override;

    void showCursor();
    void hideCursor();
    void insertCursor();
    void deleteCursor();
    /// Shows the content at once, with the cursor where the blink has it; for owners that wrote to `inputText`.
    void showContent();

    TextField* getTextField() const { return textField; }

    /// The content; owners may write it directly.
    std::string inputText;
    int maxLength = 0;
    /// Bytes kept by the field itself, less the bytes deleted.
    int inputLength = 0;

    void on_enter() override;
    void on_exit() override;

protected:
    void draw_tree(Graphics& graphics, const Transform& to_stage) override;
    Rect closing_area() const override;
    Rect opening_area() const override { return getRect(); }

private:
    static constexpr int kBlinkTag = 1111;
    bool on_insert(std::string_view text);
    bool on_delete(std::string_view shown_last);
    void on_attached();
    void on_detached();

    CursorTextFieldDelegate* delegate = nullptr;
    bool outlineEnabled = false;
    bool attached = false;
    bool cursorShown = false;
    Rect outlineRect;
    TextField* textField = nullptr;
};

}  // namespace vardel
