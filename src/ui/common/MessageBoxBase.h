// What the two message boxes share: a picture box with a centred text and one or two buttons that pops in with a
// bounce, keeps every touch from the screen below, and tells its owner which button was pressed. The box decides
// nothing itself: the owner reads the question from the button type and the answer from the button's tag.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vardel {

/// The button set, and by convention the question asked.
enum class OV_BUTTON_TYPE : int {
    Notice = 1001,  // confirm only
    Confirm1002,
    Confirm1003,
    Confirm1004,
    YesNo = 2001,  // cancel and confirm
    NeedDiamonds,  // the owner opens the diamond shop on confirm
    NeedCoins,     // the owner opens the coin exchange on confirm
    YesNo2004,
    YesNo2005,
};
enum class OV_BUTTON_TAGS : int { Confirm = 1, Cancel = 3, Close = 4 };
/// Kept with the box; no box draws an avatar.
enum class OV_AVATAR_TYPE : int { None = 0 };

class MessageBoxBase : public ColorLayer {
public:
    static constexpr int kDepth = 4000;
    /// Of the hub's version notice and of the aggregator login.
    static constexpr int kLowDepth = 3900;

    MessageBoxBase();

    virtual const std::string& getMessage() const { return message_; }
    /// Also shows the new text once the box is built.
    virtual void setMessage(std::string message);
    virtual OV_AVATAR_TYPE getAvatar_type() const { return avatar_type_; }
    virtual void setAvatar_type(OV_AVATAR_TYPE type) { avatar_type_ = type; }
    virtual OV_BUTTON_TYPE getButton_type() const { return button_type_; }
    virtual void setButton_type(OV_BUTTON_TYPE type) { button_type_ = type; }
    virtual Label* getLbl_msg() const { return lbl_msg_; }
    virtual Button* getItem_yes() const { return item_yes_; }
    /// No box has a middle button.
    virtual int getItem_middle() const { return 0; }
    virtual Button* getItem_no() const { return item_no_; }

    /// Closes the box with its animation; it removes itself at the end.
    void animation_out();
    void stopClick();
    void openClick();
    void change_menu_priority() {}
    void clean_box();
    void on_out() { clean_box(); }

    /// Adds the box at the middle of the running scene.
    void show(int z = kDepth);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch&) override { return true; }

    static bool has_confirm_only(OV_BUTTON_TYPE type);
    static bool has_two_buttons(OV_BUTTON_TYPE type);

    /// What tells one box from the other.
    struct Look {
        /// Drawn under the message background; empty for none.
        const char* backdrop;
        const char* cancel;
        /// What the cancel button keeps as its user value.
        const char* cancel_name;
        const char* confirm;
        bool shine_on_two_buttons;
        const char* log_line;
    };

protected:
    void prepare(const std::string& text, OV_AVATAR_TYPE avatar, OV_BUTTON_TYPE type, bool close_button);
    void load_content(const Look& look);
    void on_menuitem_click(Button& sender);
    /// Tells the owner; false when there is none.
    virtual bool tell_owner(OV_BUTTON_TAGS tag) = 0;

private:
    void add_shine(Button& confirm, bool two_buttons);

    std::string message_;
    OV_AVATAR_TYPE avatar_type_ = OV_AVATAR_TYPE::None;
    OV_BUTTON_TYPE button_type_ = OV_BUTTON_TYPE::Notice;
    Weak<Label> lbl_msg_;
    Weak<Button> item_yes_;
    Weak<Button> item_no_;
    Weak<Menu> menu_buttons;
    Weak<Menu> menu_close;
    bool show_close = false;
    const char* log_line_ = "";
};

/// A box that answers to one kind of owner, `Delegate`, through its operation `tell`; `Box` gives its look as
/// `kLook`.
template <class Box, class Delegate, void (Delegate::*tell)(Box*, OV_BUTTON_TYPE, OV_BUTTON_TAGS)>
class OwnedMessageBox : public MessageBoxBase {
public:
    /// An empty, transparent box.
    static Ref<Box> create() { return make<Box>(); }
    void load_content() { MessageBoxBase::load_content(Box::kLook); }

protected:
    /// An owner that is not a `Delegate` counts as none. The owner must outlive the box, or the box finds itself
    /// without one.
    static Ref<Box> build(const char* text, Owner* owner, OV_AVATAR_TYPE avatar, OV_BUTTON_TYPE type,
                          bool close_button) {
        auto box = create();
        OwnedMessageBox& owned = *box;
        if (dynamic_cast<Delegate*>(owner)) owned.owner_ = owner;
        box->prepare(text ? text : "", avatar, type, close_button);
        box->load_content();
        return box;
    }

    bool tell_owner(OV_BUTTON_TAGS tag) override {
        auto* delegate = dynamic_cast<Delegate*>(owner_.get());
        if (!delegate) return false;
        (delegate->*tell)(static_cast<Box*>(this), getButton_type(), tag);
        return true;
    }

private:
    Weak<Owner> owner_;
};

}  // namespace vardel
