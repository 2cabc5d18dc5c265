/*
 * Tests typed text for blankness and counts presses of send in groups of three to spot a flood.
 */
#include "scenes/social/chat/ChatText.h"

namespace vardel::chat_text {

namespace {
constexpr int kPressesPerGroup = 3;
constexpr int kQuickestGroup = 9;
}  // namespace

bool is_blank(std::string_view text) {
    return text.size() <= 3 && text.find_first_not_of(' ') == std::string_view::npos;
}

bool press(SendLock& lock, int now) {
    // Gaps add up: after a group ending at 100, presses at 103, 106 and 109 total 9 and lock; a
    // third at 110 does not.
    lock.seconds += now - lock.last;
    lock.last = now;
    const int presses = lock.presses + 1;
    if (presses < kPressesPerGroup) {
        lock.presses = presses;
        return false;
    }
    const bool locks = lock.seconds <= kQuickestGroup;
    lock.presses = 0;
    lock.seconds = 0;
    return locks;
}

}  // namespace vardel::chat_text
