// What the two seven-day sign-in calendars have in common.
#pragma once

#include "core/Json.h"

namespace vardel {

class SigninCalendar {
public:
    static constexpr int kTakeable = 1, kTaken = 2;

    /// Starts afresh for another player: the days are the same for every player, the states are hers.
    void forget_player() { states_ = Value(); }

protected:
    void read_days(const JsonValue& json);
    void read_states(const JsonValue& json);

    Value days_, states_;
};

}  // namespace vardel
