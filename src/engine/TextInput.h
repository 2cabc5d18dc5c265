// Nodes that take text from the keyboard.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Label.h"

namespace engine {

/// One node at a time has the keyboard; it loses it when it leaves the stage or is hidden.
class TextInput : public Node {
public:
    void open_keyboard();
    void close_keyboard();
    bool has_keyboard() const;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    void set_placeholder(std::string text, Color color = {166, 166, 166});
    void set_text_color(Color color);

    std::function<void()> on_keyboard_opened;
    std::function<void()> on_keyboard_closed;
    /// Asked before the input changes its own text; true means "taken care of", and the text stays as it is.
    /// A line feed that is not taken closes the keyboard. `on_delete` gets the last character.
    std::function<bool(std::string_view typed)> on_insert;
    std::function<bool(std::string_view last)> on_delete;
    /// After typing or deleting changed the text.
    std::function<void()> on_changed;
    std::function<void()> on_return;

    // For the host.
    void insert(std::string_view typed);
    void delete_backward();
    /// What an input method is still composing, shown after the text.
    void set_composition(std::string text);

protected:
    friend class Stage;
    TextInput(Font font, std::string placeholder);
    virtual void focus_changed(bool focused);
    /// Brings the label up to date.
    virtual void refresh();
    /// The text as the player may see it.
    virtual std::string visible_text() const { return text_; }

    Ref<Label> label_;
    int max_length_ = 0;

private:
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Color placeholder_color_{166, 166, 166};
    Color text_color_ = kWhite;
};

/// Bare text, sized and anchored like a label. Its owner decides when it gets the keyboard.
class TextField : public TextInput {
public:
    static Ref<TextField> create(std::string placeholder, Font font, Size box = {}, HAlign align = HAlign::Left) {
        return make<TextField>(std::move(placeholder), std::move(font), box, align);
    }
    TextField(std::string placeholder, Font font, Size box = {}, HAlign align = HAlign::Left);
    Size box() const { return label_->box(); }
    void set_box(Size box);

protected:
    void refresh() override;
};

/// A one-line box with a caret, anchored at its centre. A tap on it takes the keyboard, a touch elsewhere ends that.
class EditBox : public TextInput {
public:
    /// `background` is stretched to the size; an empty path means none.
    static Ref<EditBox> create(Size size, std::string_view background, Font font) {
        return make<EditBox>(size, background, std::move(font));
    }
    EditBox(Size size, std::string_view background, Font font);

    /// In characters; 0 means no limit.
    void set_max_length(int length) { max_length_ = length; }
    void set_password(bool masked);

    bool on_touch_began(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;

protected:
    void focus_changed(bool focused) override;
    void refresh() override;
    std::string visible_text() const override;

private:
    Node* caret_;
    bool masked_ = false;
};

}  // namespace engine
