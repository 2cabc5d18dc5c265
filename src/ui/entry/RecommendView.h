// A small pop-up in which a new player may type the referral code of the player who brought her to the game.
#pragma once

#include "core/Prelude.h"
#include "engine/TextInput.h"
#include "ui/entry/EntryPanel.h"

namespace vardel {

class RecommendView : public entry::EntryPanel {
public:
    static Ref<RecommendView> create() { return make<RecommendView>(); }
    static void show(Node* parent);
    RecommendView();

    /// Sends the code; an empty one, which the player may leave, just closes the panel.
    void buy();
    /// The code was taken.
    void buy_energy_callback_101();
    void remove() override;

    void on_enter() override;

    EditBox* getCodeBox() const { return code_box; }

private:
    Sprite* panel_bg = nullptr;
    EditBox* code_box = nullptr;
};

}  // namespace vardel
