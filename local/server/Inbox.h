// A player's mails, messages or notes: a list in her state, oldest first, whose entries have an "id".
#pragma once

#include "server/Call.h"

namespace vardel::server {

class Inbox {
public:
    Inbox(Player& owner, const char* name) : owner_(owner), box_(owner[name]) {}

    // Refuses when the inbox is full.
    void add(Value entry);
    bool is_full() const;
    // Removes the entry that the request's "id" names, and returns it.
    Value take(const Call& call);
    Value entries() const { return array(box_["entries"]); }
    // The entries, which are no longer new afterwards.
    Value read();
    int unread() const { return box_["unread"].asInt(); }

private:
    Player& owner_;
    Value& box_;
};

}  // namespace vardel::server
