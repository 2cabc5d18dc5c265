/*
 * Builds the question box in its common look and reports the pressed button to the owner. Creation
 * fills the box in before its pictures are loaded; `tell_owner` later looks the delegate up again
 * and hands it the box, its type and the button's tag.
 */
#include "ui/common/OVMessageBox.h"

namespace vardel {

Ref<OVMessageBox> OVMessageBox::create_with_message(const char* text, Owner* owner, OV_AVATAR_TYPE avatar,
                                                    OV_BUTTON_TYPE type, bool closeButton) {
    auto box = create();
    // An owner that is no `OVMessageBoxDelegate` is left out, and the box then counts as having
    // none.
    if (owner && dynamic_cast<OVMessageBoxDelegate*>(owner)) box->owner_ = owner;
    box->prepare(text ? text : "", avatar, type, closeButton);
    box->load_content();
    return box;
}

void OVMessageBox::load_content() {
    MessageBoxBase::load_content({
        .backdrop = "",
        .cancel = "res/pic/common/btn_cancel.png",
        .cancel_name = "res/pic/common/ov_btn_cancel_normal.png",
        .confirm = "res/pic/common/btn_confirm.png",
        .shine_on_two_buttons = true,
        .log_line = "OVMessageBox::clean_box()",
    });
}

bool OVMessageBox::tell_owner(OV_BUTTON_TAGS tag) {
    auto* delegate = dynamic_cast<OVMessageBoxDelegate*>(owner_.get());
    if (!delegate) return false;
    delegate->message_box_did_selected_button(this, getButton_type(), tag);
    return true;
}

}  // namespace vardel
