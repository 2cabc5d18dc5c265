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

class OVMessageBox : public MessageBoxBase {
public:
    /// A box ready to be placed at the screen's centre and added at `kDepth` (or use `show`). An owner that is not an
    /// `OVMessageBoxDelegate` counts as none; a box without an owner closes itself on any button. The owner must
    /// outlive the box, or the box finds itself without one.
    static Ref<OVMessageBox> create_with_message(const char* text, Owner* owner,
                                                 OV_AVATAR_TYPE avatar = OV_AVATAR_TYPE::None,
                                                 OV_BUTTON_TYPE type = OV_BUTTON_TYPE::Notice,
                                                 bool closeButton = false);
    /// An empty, transparent box.
    static Ref<OVMessageBox> create() { return make<OVMessageBox>(); }

    void load_content();

protected:
    bool tell_owner(OV_BUTTON_TAGS tag) override;

private:
    Weak<Owner> owner_;
};

}  // namespace vardel
