/*
 * Posts a touch's start, its sideways steps and its end as notifications, keeping the last point
 * between calls.
 */
#include "scenes/hub/town/DragLayer.h"

#include <fmt/core.h>

#include "core/Notifications.h"
#include "ui/common/SpecialManager.h"

namespace vardel {

Ref<DragLayer> DragLayer::create() {
    return make<DragLayer>();
}

DragLayer::DragLayer() {
    set_touch_enabled(true);
    set_swallows_touches(false);
}

bool DragLayer::on_touch_began(const Touch& touch) {
    last_point_ = touch.location;
    if (Scene* running = scene()) SpecialManager::Inst()->showSpotAt(running, touch.location, 1);
    // The point travels as text with six decimals, such as "{12.500000, 40.000000}".
    post(notify::kTouchBegin, fmt::format("{{{:f}, {:f}}}", touch.location.x, touch.location.y));
    return true;
}

void DragLayer::on_touch_moved(const Touch& touch) {
    // A step, not the total: moving from 100 to 112 to 109 posts 12, then -3.
    const float dx = touch.location.x - last_point_.x;
    last_point_ = touch.location;
    post(notify::kDraging, dx);
}

void DragLayer::on_touch_ended(const Touch&) {
    post(notify::kEffective);
}

}  // namespace vardel
