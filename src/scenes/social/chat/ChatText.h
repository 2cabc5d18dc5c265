// The rules for what may be typed into the world chat and when it may be sent.
#pragma once

#include <string_view>

namespace vardel::chat_text {

/// A line holds at most this many bytes: forty three-byte characters, or as many letters.
constexpr std::size_t kMostBytes = 120;

/// Up to three spaces count as nothing typed; four are a message.
bool is_blank(std::string_view text);

/// The state of the flood lock, which outlives the chat window.
struct SendLock {
    int presses = 0;
    int seconds = 0;
    int last = 0;
};

/// Counts a press of send at `now` and tells whether the send button is to lock: the third press of a group locks
/// it when the three fell within nine seconds of the group before.
bool press(SendLock& lock, int now);

}  // namespace vardel::chat_text
