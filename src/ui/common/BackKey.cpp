/*
 * Holds the back key on a node until a timer arms it, and lets presses alternate between acting
 * and being swallowed.
 */
#include "ui/common/BackKey.h"

#include "engine/Log.h"

namespace vardel {

void BackKey::arm(Node& node, float delay) {
    presses_ = 0;
    node.set_back_armed(false);
    node.set_holds_back(true);
    node.after(delay, "arm_back_key", [&node] { node.set_back_armed(true); });
}

void BackKey::disarm(Node& node) {
    node.set_back_armed(false);
    node.set_holds_back(false);
}

bool BackKey::press() {
    // Copied before the reset below, so a second press logs 2, not 0.
    counted_ = ++presses_;
    if (presses_ == 1) return true;
    presses_ = 0;
    return false;
}

bool BackKey::press(std::string_view name) {
    const bool acts = press();
    log_info("===== {}  children_num: {}", name, counted_);
    return acts;
}

}  // namespace vardel
