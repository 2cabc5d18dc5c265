// The counters behind the hub's badges, named as the server names them.
#pragma once

#include "core/Json.h"

namespace vardel {

class NewsComp {
public:
    void init_with_json(const JsonValue& json);
    /// A hook for debugging: it prints nothing.
    void print_news() const {}

    // Kept in the server's order; those without a comment are read by no screen.
    bool O = false;
    /// Coins that the company floors may show until the next poll.
    int C = 0;
    /// 1 while the day's first, or second, energy gift can be taken.
    int EL1 = 0, EL2 = 0;
    /// Mails waiting.
    int I = 0;
    /// New messages.
    int M = 0;
    /// New notes.
    int P = 0;
    int PA = 0;
    /// 1 while today's seven-day sign-in can be done.
    int S7 = 0;
    int S30 = 0;
    /// Not 0 once today's share is done.
    int SC = 0;
    /// 1 while the daily treasure box is due.
    int DS = 0;
    int T = 0, TS = 0, W = 0, A = 0;
};

}  // namespace vardel
