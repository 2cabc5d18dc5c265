// The game's modal question box, for every yes/no decision that matters: buying when the player has too little,
// deleting a friend, starting a chapter, logging in again, and the notice of a newer version.
#pragma once

#include "ui/common/MessageBoxBase.h"

namespace vardel {

class OVMessageBox;

class OVMessageBoxDelegate {
public:
    virtual ~OVMessageBoxDelegate() = default;
    /// Calls `box->animation_out()` first, then acts on the question and the answer.
    virtual void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) = 0;
};

class OVMessageBox : public OwnedMessageBox<OVMessageBox, OVMessageBoxDelegate,
                                            &OVMessageBoxDelegate::message_box_did_selected_button> {
public:
    static constexpr Look kLook{
        .backdrop = "",
        .cancel = "res/pic/common/btn_cancel.png",
        .cancel_name = "res/pic/common/ov_btn_cancel_normal.png",
        .confirm = "res/pic/common/btn_confirm.png",
        .shine_on_two_buttons = true,
        .log_line = "OVMessageBox::clean_box()",
    };

    /// A box ready to be placed at the screen's centre and added at `kDepth` (or use `show`). A box without an owner
    /// closes itself on any button.
    static Ref<OVMessageBox> create_with_message(const char* text, Owner* owner,
                                                 OV_AVATAR_TYPE avatar = OV_AVATAR_TYPE::None,
                                                 OV_BUTTON_TYPE type = OV_BUTTON_TYPE::Notice,
                                                 bool closeButton = false) {
        return build(text, owner, avatar, type, closeButton);
    }
};

}  // namespace vardel
