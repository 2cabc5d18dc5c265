/*
 * Looks up a command by its first word in one table merged from the four groups, launches the game
 * when the command needs it, and rejects words that the handler leaves unread.
 */
#include "drive/Commands.h"

#include "core/Json.h"

namespace drive {

void run_command(Rig& rig, Words words) {
    static const Commands commands = [] {
        Commands all = arranging_commands();
        // merge() skips names that are already present, so the earlier group would win a clash.
        all.merge(playing_commands());
        all.merge(checking_commands());
        all.merge(measuring_commands());
        return all;
    }();
    const auto found = commands.find(words.raw());
    if (found == commands.end()) fail("there is no such command");
    const auto [when, run] = found->second;
    if (when == Command::When::BeforeLaunch && rig.is_launched()) fail("this must come before the game starts");
    if (when == Command::When::Launched && !rig.is_launched()) rig.launch();
    run(rig, words);
    if (!words.empty()) fail("\"{}\" is left over", words.rest());
    rig.check_resources();
}

engine::Value to_value(const std::string& word) {
    // The brackets make sure the word is exactly one JSON value: 5 becomes a number, while 1,2
    // parses as two elements and so stays text, as does hello, which does not parse.
    const auto list = vardel::JsonValue::parse('[' + word + ']');
    return list && list->size() == 1 ? list->at(0).to_value() : engine::Value(word);
}

}  // namespace drive
