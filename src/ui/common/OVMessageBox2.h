// The question box in the sales promotion's look: its own backdrop and yes and no buttons.
#pragma once

#include "ui/common/MessageBoxBase.h"

namespace vardel {

using OV_BUTTON_TYPE2 = OV_BUTTON_TYPE;
using OV_BUTTON_TAGS2 = OV_BUTTON_TAGS;
using OV_AVATAR_TYPE2 = OV_AVATAR_TYPE;

// Declared ahead because the delegate's method takes a box pointer, while the box's base class
// needs the complete delegate for its method pointer.
class OVMessageBox2;

class OVMessageBox2Delegate {
public:
    virtual ~OVMessageBox2Delegate() = default;
    // The name differs from the method of `OVMessageBoxDelegate`, so one class can implement both
    // and know which kind of box was answered. The type and tag are plain aliases of the first
    // box's enums.
    virtual void message_box_did_selected_button2(OVMessageBox2* box, OV_BUTTON_TYPE2 type, OV_BUTTON_TAGS2 tag) = 0;
};

// The third template argument fixes at compile time which delegate method gets the answer, so its
// signature and this line must change together.
class OVMessageBox2 : public OwnedMessageBox<OVMessageBox2, OVMessageBox2Delegate,
                                             &OVMessageBox2Delegate::message_box_did_selected_button2> {
public:
    static constexpr Look kLook{
        .backdrop = "res/pic/salesPromotion/sp_bg.png",
        .cancel = "res/pic/salesPromotion/sp_no.png",
        .cancel_name = "res/pic/salesPromotion/sp_no.png",
        .confirm = "res/pic/salesPromotion/sp_yes.png",
        .shine_on_two_buttons = false,
        .log_line = "OVMessageBox2::clean_box()",
    };

    /// As `OVMessageBox::create_with_message`, for an `OVMessageBox2Delegate`.
    static Ref<OVMessageBox2> create_with_message2(const char* text, Owner* owner,
                                                   OV_AVATAR_TYPE2 avatar = OV_AVATAR_TYPE2::None,
                                                   OV_BUTTON_TYPE2 type = OV_BUTTON_TYPE2::YesNo,
                                                   bool closeButton = false) {
        return build(text, owner, avatar, type, closeButton);
    }
};

}  // namespace vardel
