// The back key as every screen and pop-up takes it: armed a moment after opening, and acting on the first press only.
#pragma once

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class BackKey {
public:
    /// Long enough for the opening to end, so that a press meant for the screen before does not reach this one.
    static constexpr float kArmDelay = 0.8f;

    /// Disarms `node` now and arms it after the delay, with the count of presses started again.
    void arm(Node& node, float delay = kArmDelay);
    /// Counts a press and says whether to act: only the first one does. The one after resets the count, so a second
    /// press during the outgoing transition does nothing.
    bool press();
    void reset() { presses_ = 0; }
    int presses() const { return presses_; }

private:
    int presses_ = 0;
};

}  // namespace vardel
