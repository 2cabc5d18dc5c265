#include "ui/common/PopupLayer.h"

namespace vardel {

PopupLayer::PopupLayer() {
    set_touch_enabled(true);
    set_swallows_touches(true);
}

void PopupLayer::on_enter() {
    ready_ = false;
    back_key.arm(*this, ready_delay_);
    after(ready_delay_, "popup_ready", [this] { ready_ = true; });
}

void PopupLayer::on_exit() {
    set_back_armed(false);
    cancel_timers();
}

bool PopupLayer::on_touch_began(const Touch& touch) {
    if (ready_ && panel_ && !panel_->stage_bounds().contains(touch.location)) on_outside_tap();
    return true;
}

void PopupLayer::on_back() {
    if (back_key.press()) on_back_key();
}

}  // namespace vardel
