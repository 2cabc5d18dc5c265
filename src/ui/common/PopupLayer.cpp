#include "ui/common/PopupLayer.h"

#include "ui/common/BaseScene.h"

namespace vardel {

PopupLayer::PopupLayer() {
    set_touch_enabled(true);
    set_swallows_touches(true);
}

void PopupLayer::on_enter() {
    // Put on a main screen without a depth, the pop-up would sit under the chat bar, which would then take the taps
    // near the bottom of the screen; it goes over the bar and the chat panel, and stays under the tutorial. A depth
    // that its screen gives it stands.
    if (dynamic_cast<BaseScene*>(parent()) && z() == 0) set_z(BaseScene::kChatPanelDepth + 1);
    ready_ = false;
    back_key.arm(*this, ready_delay_);
    after(ready_delay_, "popup_ready", [this] { ready_ = true; });
}

void PopupLayer::on_exit() {
    BackKey::disarm(*this);
    cancel_timers();
}

bool PopupLayer::on_touch_began(const Touch& touch) {
    const bool acts = ready_ || !outside_tap_waits_;
    if (acts && panel_ && !panel_->stage_bounds().contains(touch.location)) on_outside_tap();
    return true;
}

void PopupLayer::on_back() {
    if (back_key.press()) on_back_key();
}

}  // namespace vardel
