/*
 * Splits seconds into clock fields and carries borrows between them: at 1:00 with the seconds
 * below 0, borrow() leaves 0:59:59.
 */
#include "scenes/hub/prizes/Countdown.h"

namespace vardel {

void Countdown::set_seconds_left(std::int64_t seconds) {
    // 3725 seconds become 1, 2 and 5.
    hour_ = static_cast<int>(seconds / 3600);
    minute_ = static_cast<int>(seconds % 3600 / 60);
    second_ = static_cast<int>(seconds % 60);
}

bool Countdown::borrow() {
    second_ = 59;
    if (--minute_ >= 0) return true;
    minute_ = 59;
    if (--hour_ >= 0) return true;
    hour_ = minute_ = second_ = 0;
    return false;
}

}  // namespace vardel
