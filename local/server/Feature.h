// What a file in features/ adds to the server. This is the one header that such a file needs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/Call.h"
#include "server/Rules.h"

namespace vardel::server {

using Handler = Value (*)(Call&);

struct Feature {
    // By cid. Each returns the reply's content, or throws a Refusal.
    std::map<int, Handler> commands;
    // The same for the commands that come before a session, and so have no player.
    std::map<int, Handler> account_commands;
    // Records that any command may send by name, through Call::reply.
    std::map<std::string, Handler> records;
    // Returns this feature's members of the "news" record.
    Handler news = nullptr;
    // Runs when the server starts, with no player.
    void (*on_start)(Call&) = nullptr;
    // Runs once for each player, as she registers.
    void (*on_new_player)(Call&) = nullptr;
};

// A constant of this type adds a feature to the server.
struct Registration {
    explicit Registration(Feature feature);
};

const std::vector<Feature>& features();
// Null when no feature has it.
Handler find_command(int cid);
Handler find_account_command(int cid);
Handler find_record(const std::string& name);

}  // namespace vardel::server
