#include "ui/common/BackKey.h"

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
    counted_ = ++presses_;
    if (presses_ == 1) return true;
    presses_ = 0;
    return false;
}

}  // namespace vardel
