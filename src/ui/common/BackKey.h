// The back key as every screen and pop-up takes it: armed a moment after opening, and acting on the first press only.
#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class BackKey {
public:
    /// Long enough for the opening to end, so that a press meant for the screen before does not reach this one.
    static constexpr float kArmDelay = 0.8f;

    /// Disarms `node` now and arms it after the delay, with the count of presses started again.
    /// Until then the node holds the key, so that a press does not reach the screen below either.
    void arm(Node& node, float delay = kArmDelay);
    /// Lets the key pass to what is behind the node again, as it leaves.
    static void disarm(Node& node);
    /// Counts a press and says whether to act: only the first one does. The one after resets the count, so a second
    /// press during the outgoing transition does nothing.
    bool press();
    /// The same, logging "===== NAME  children_num: COUNT" with the count that this press made.
    bool press(std::string_view name);
    void reset() { presses_ = 0; }
    int presses() const { return presses_; }
    /// The count as the last press made it, before a second press reset it: what each press logs.
    int counted() const { return counted_; }

private:
    int presses_ = 0;
    int counted_ = 0;
};

}  // namespace vardel
