/*
 * Builds and runs a modal picture box. A derived box calls prepare, which stores the text and
 * button type, and then load_content, which reads them to lay out the label and buttons; show puts
 * the result on the running scene. A press goes through on_menuitem_click to the owner, and a box
 * without an owner closes itself. Closing disables the answer buttons, shrinks the box and then
 * removes it.
 */
#include "ui/common/MessageBoxBase.h"

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "ui/common/PictureButton.h"

namespace vardel {
namespace {

constexpr auto kBackground = "res/pic/common/ov_box_message.png";
constexpr auto kClose = "res/pic/common/ov_guanbi.png";
constexpr auto kShineSheet = "res/pic/common/ov_btn_done.plist";
constexpr float kStartScale = 0.2f;
constexpr float kButtonGap = 80;
constexpr float kTextSize = 34;

}  // namespace

MessageBoxBase::MessageBoxBase() : ColorLayer(kClear) {
    set_touch_enabled(true);
    set_swallows_touches(true);
}

void MessageBoxBase::setMessage(std::string message) {
    message_ = std::move(message);
    // Before load_content there is no label, so the text is only stored and the label picks it up
    // when it is made.
    if (lbl_msg_) lbl_msg_->set_text(message_);
}

bool MessageBoxBase::has_confirm_only(OV_BUTTON_TYPE type) {
    const int value = static_cast<int>(type);
    // The enum's values are tested as numeric ranges. A new type outside both ranges, such as
    // 2006, would get neither button until the bounds are widened.
    return value >= 1001 && value <= 1004;
}

bool MessageBoxBase::has_two_buttons(OV_BUTTON_TYPE type) {
    const int value = static_cast<int>(type);
    return value >= 2001 && value <= 2005;
}

void MessageBoxBase::prepare(const std::string& text, OV_AVATAR_TYPE avatar, OV_BUTTON_TYPE type, bool close_button) {
    set_ignores_anchor(false);
    set_anchor(anchor::kCentre);
    show_close = close_button;
    // The sheet has to be loaded before load_content, since add_shine takes its sprite from it by
    // name.
    pictures().load_sheet(kShineSheet);
    // The box starts at a fifth of its size, which is where the bounce in on_enter begins.
    set_scale(kStartScale);
    setMessage(text);
    setAvatar_type(avatar);
    setButton_type(type);
}

void MessageBoxBase::load_content(const Look& look) {
    // Only the pointer is kept, so the text has to outlive the box.
    log_line_ = look.log_line;
    // A null backdrop and an empty one both mean none. With a backdrop the background moves up to
    // depth 2, above it.
    const bool has_backdrop = look.backdrop && *look.backdrop;
    if (has_backdrop) add_at(Sprite::create(look.backdrop), middle(), 0);
    auto* background = add_at(Sprite::create(kBackground), middle(), has_backdrop ? 2 : 0);
    const float w = background->width(), h = background->height();

    // The text area is 0.44 of the height, centred at 0.6, so it spans 0.38 to 0.82 and stays
    // above the button row's centre line at 0.2.
    lbl_msg_ = background->add_at(
        Label::create(getMessage(), {DisplayManager::fangzhengFont(), kTextSize}, DisplayManager::dullBlueColor(),
                      {w - 60, 0.44f * h}, HAlign::Centre, VAlign::Centre),
        {0.5f * w, 0.6f * h});

    if (show_close) {
        auto close = Button::with_looks(Sprite::create(kClose), Sprite::create(kClose), Sprite::create(kClose), {});
        close->set_tag(static_cast<int>(OV_BUTTON_TAGS::Close));
        close->set_callback(guarded([this, button = close.get()] { on_menuitem_click(*button); }));
        auto menu = Menu::create({close});
        menu->set_position({w - 40, h - 50});
        menu_close = background->add(menu);
    }

    auto menu = Menu::create();
    menu->set_position({0.5f * w, 0.2f * h});
    const auto add_button = [&](const char* picture, const char* name, OV_BUTTON_TAGS tag) {
        auto button = PictureButton::create(picture, {}, TapSound::None);
        button->set_tag(static_cast<int>(tag));
        button->user_value = name;
        // The callback holds a plain pointer because the button stores the callback; a Ref in it
        // would make the button keep itself alive.
        button->set_callback(guarded([this, button = button.get()] { on_menuitem_click(*button); }));
        menu->add(button);
        return button;
    };
    const bool two = has_two_buttons(getButton_type());
    if (two) item_no_ = add_button(look.cancel, look.cancel_name, OV_BUTTON_TAGS::Cancel);
    if (two || has_confirm_only(getButton_type())) {
        // A single confirm button uses the common picture and ignores the look's own; its shine
        // does not depend on shine_on_two_buttons either.
        const char* confirm = two ? look.confirm : "res/pic/common/btn_confirm.png";
        auto yes = add_button(confirm, confirm, OV_BUTTON_TAGS::Confirm);
        item_yes_ = yes;
        if (!two || look.shine_on_two_buttons) add_shine(*yes, two);
    }
    menu->align_in_row(kButtonGap);
    menu_buttons = background->add(menu);
}

void MessageBoxBase::add_shine(Button& confirm, bool two_buttons) {
    auto shine = Sprite::from_sheet("ov_btn_done1.png");
    // The confirm button of a pair has a picture chosen by the look, so the shine gets its own
    // anchor and is stretched to 1.4 times its height; on a single button it keeps its natural
    // size.
    if (two_buttons) {
        shine->set_anchor({0.01f, 0.19f});
        shine->set_scale(0.96f, 1.4f);
    } else {
        shine->set_anchor(anchor::kBottomLeft);
    }
    confirm.add_at(shine, {0, 0});
    const Animation frames = AppUtil::animationWithFrame("ov_btn_done%d.png", 8, 1, 0.1f);
    shine->run(act::forever(act::sequence({act::animate(frames), act::delay(1.5f)})));
}

void MessageBoxBase::on_menuitem_click(Button& sender) {
    const auto tag = static_cast<OV_BUTTON_TAGS>(sender.tag());
    if (has_confirm_only(getButton_type()) || has_two_buttons(getButton_type())) {
        // The answer buttons are made without a tap sound, so their sound is played here. The
        // close button gets none from this method.
        if (tag == OV_BUTTON_TAGS::Confirm) AudioManager::Inst()->comfirm_effect();
        if (tag == OV_BUTTON_TAGS::Cancel) AudioManager::Inst()->common_effect();
    }
    // With an owner the box stays up after the press until the owner closes it, for instance
    // through animation_out.
    if (!tell_owner(tag)) animation_out();
}

void MessageBoxBase::show(int z) {
    set_position(DisplayManager::Inst()->center());
    // Without a running scene the box is positioned but not added, and the caller's reference
    // remains what holds it.
    if (Scene* running = stage().running_scene()) running->add(Ref<MessageBoxBase>(this), z);
}

void MessageBoxBase::on_enter() {
    set_touch_enabled(true);
    // The scale goes from 0.2 past full size to 1.2 and then settles at 1, over 0.4 seconds in
    // all.
    run(act::ease(Ease::ExponentialOut, act::sequence({act::scale_to(0.3f, 1.2f), act::scale_to(0.1f, 1)})));
    after(0.1f, &MessageBoxBase::change_menu_priority);
}

void MessageBoxBase::on_exit() {
    set_touch_enabled(false);
}

void MessageBoxBase::animation_out() {
    // At once, and not only at the next frame, so that a second press in this frame is refused too.
    stopClick();
    run(act::sequence({
        act::ease(Ease::ExponentialIn, act::sequence({act::scale_to(0.06f, 1.2f), act::scale_to(0.2f, kStartScale)})),
        act::call([this] { on_out(); }),
        act::call([this] { stopClick(); }),
    }));
}

void MessageBoxBase::stopClick() {
    // Either button may be absent: a box with only a confirm button has no item_no_.
    if (item_yes_) item_yes_->set_enabled(false);
    if (item_no_) item_no_->set_enabled(false);
}

void MessageBoxBase::openClick() {
    if (item_yes_) item_yes_->set_enabled(true);
    if (item_no_) item_no_->set_enabled(true);
}

void MessageBoxBase::clean_box() {
    // Called directly, this takes the box away at once without the closing animation. The logged
    // line is empty until load_content has set it.
    log_info("{}", log_line_);
    remove();
}

}  // namespace vardel
