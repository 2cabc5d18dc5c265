// The commands of a script. Each group is a table in a file of its own.
#pragma once

#include <map>

#include "drive/Rig.h"
#include "drive/Script.h"

namespace drive {

struct Command {
    enum class When {
        BeforeLaunch,
        Any,
        /// The first such command launches the game.
        Launched,
    } when;
    void (*run)(Rig& rig, Words& words);
};
using Commands = std::map<std::string, Command>;

/// Arrange the game, the server and the phone.
Commands arranging_commands();
/// Do what a player does.
Commands playing_commands();
/// Look at the screen, the requests, the log and the server.
Commands checking_commands();
/// Time frames and read the memory, for the benchmark.
Commands measuring_commands();

void run_command(Rig& rig, Words words);

/// `monkey EVENTS [SEED] [anywhere]`: random input, and then the way back to the town, unless it may end anywhere.
void play_at_random(Rig& rig, Words& words);
/// `network PERCENT [SEED]`: that share of the requests goes wrong.
void disturb_network(Rig& rig, Words& words);

/// Opens a screen that nothing in the game opens.
void open_screen(const std::string& name);

/// JSON, or else a text.
engine::Value to_value(const std::string& word);

}  // namespace drive
