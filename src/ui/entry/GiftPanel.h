// The panel in which the player types a gift code; the top bar shows what it brought.
#pragma once

#include "core/Prelude.h"
#include "engine/TextInput.h"
#include "ui/entry/EntryPanel.h"

namespace vardel {

class GiftPanel : public entry::EntryPanel {
public:
    static Ref<GiftPanel> create() { return make<GiftPanel>(); }
    GiftPanel();

    void onBtnCommit();
    void remove() override;
    void do_enter() {}
    void do_exit() {}

    EditBox* getCodeBox() const { return code_box; }

private:
    Layer* content_layer = nullptr;
    Sprite* panel_bg = nullptr;
    EditBox* code_box = nullptr;
};

}  // namespace vardel
