/*
 * Builds the question box in the sales promotion's look and reports the pressed button to the
 * owner. The owner is kept only if it implements this box's own delegate, and that cast is made
 * again when the answer is passed on.
 */
#include "ui/common/OVMessageBox2.h"

namespace vardel {

Ref<OVMessageBox2> OVMessageBox2::create_with_message2(const char* text, Owner* owner, OV_AVATAR_TYPE2 avatar,
                                                       OV_BUTTON_TYPE2 type, bool closeButton) {
    auto box = create();
    if (owner && dynamic_cast<OVMessageBox2Delegate*>(owner)) box->owner_ = owner;
    box->prepare(text ? text : "", avatar, type, closeButton);
    box->load_content();
    return box;
}

void OVMessageBox2::load_content() {
    MessageBoxBase::load_content({
        .backdrop = "res/pic/salesPromotion/sp_bg.png",
        .cancel = "res/pic/salesPromotion/sp_no.png",
        .cancel_name = "res/pic/salesPromotion/sp_no.png",
        .confirm = "res/pic/salesPromotion/sp_yes.png",
        .shine_on_two_buttons = false,
        .log_line = "OVMessageBox2::clean_box()",
    });
}

bool OVMessageBox2::tell_owner(OV_BUTTON_TAGS2 tag) {
    auto* delegate = dynamic_cast<OVMessageBox2Delegate*>(owner_.get());
    // A null `owner_` casts to null as well, so this one test covers both a box without an owner
    // and an owner of another type.
    if (!delegate) return false;
    delegate->message_box_did_selected_button2(this, getButton_type(), tag);
    return true;
}

}  // namespace vardel
