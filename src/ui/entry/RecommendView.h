// A small pop-up in which a new player may type the referral code of the player who brought her to the game.
#pragma once

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TextInput.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class RecommendView : public PopupLayer {
public:
    static Ref<RecommendView> create() { return make<RecommendView>(); }
    static void show(Node* parent);
    RecommendView();

    /// Sends the code; an empty one, which the player may leave, just closes the panel.
    void buy();
    /// The code was taken.
    void buy_energy_callback_101();
    void remove();
    void close() override { remove(); }

    void on_enter() override;
    /// Taps outside the buttons go through to what lies below, and do not close the panel.
    bool on_touch_began(const Touch&) override { return false; }

    EditBox* getCodeBox() const { return code_box; }

private:
    Sprite* panel_bg = nullptr;
    EditBox* code_box = nullptr;
};

}  // namespace vardel
