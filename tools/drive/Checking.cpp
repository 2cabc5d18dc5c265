#include "drive/Commands.h"
#include "drive/Sight.h"
#include "engine/Stage.h"
#include "server/Server.h"

namespace drive {

using namespace engine;

namespace {

void until(Rig& rig, Words& words) {
    const Thing thing(words);
    rig.await(thing.name(), [&] { return thing.find().has_value(); });
}

void gone(Rig& rig, Words& words) {
    const Thing thing(words);
    rig.await(thing.name() + " to go", [&] { return !thing.find(); });
}

void absent(Rig&, Words& words) {
    const Thing thing(words);
    if (thing.find()) fail("{} is visible", thing.name());
}

void count(Rig&, Words& words) {
    const auto found = std::ssize(Thing(words).find_all());
    if (found != words.integer()) fail("{} are visible", found);
}

int read_cid(Words& words) {
    if (words.peek() != "chat") return words.integer();
    words.raw();
    return Wire::kChat;
}

void sent(Rig& rig, Words& words) {
    const int cid = read_cid(words);
    const std::string text = words.rest();
    rig.await("that request", [&] { return rig.wire().count(cid, text) > 0; });
}

void expect_requests(Rig& rig, int expected, Words& words) {
    const int cid = read_cid(words);
    if (const int found = rig.wire().count(cid, words.rest()); found != expected) fail("{} were sent", found);
}

void logged(Rig& rig, Words& words) {
    const std::string text = words.rest();
    rig.await("that log line", [&] { return rig.has_logged(text); });
}

void unlogged(Rig& rig, Words& words) {
    if (rig.has_logged(words.rest())) fail("it was logged");
}

void expect(Rig& rig, Words& words) {
    const std::string found = rig.server().field(rig.player(), words.word());
    if (to_value(found) != to_value(words.raw())) fail("it is {}", found);
}

void stored(Rig&, Words& words) {
    const std::string found = settings().get_string(words.word());
    if (found != words.word()) fail("it is \"{}\"", found);
}

}  // namespace

Commands checking_commands() {
    using enum Command::When;
    return {
        {"until", {Launched, until}},
        {"gone", {Launched, gone}},
        {"absent", {Launched, absent}},
        {"count", {Launched, count}},
        {"mark", {Any, [](Rig& rig, Words&) { rig.mark(); }}},
        {"sent", {Launched, sent}},
        {"unsent", {Launched, [](Rig& rig, Words& words) { expect_requests(rig, 0, words); }}},
        {"requests", {Launched, [](Rig& rig, Words& words) { expect_requests(rig, words.integer(), words); }}},
        {"logged", {Launched, logged}},
        {"unlogged", {Launched, unlogged}},
        {"expect", {Any, expect}},
        {"stored", {Any, stored}},
        {"exited", {Launched, [](Rig& rig, Words&) { rig.await("the exit", [] { return stage().wants_to_quit(); }); }}},
        {"shot", {Launched, [](Rig& rig, Words& words) { rig.shoot(words.word()); }}},
        {"dump", {Launched, [](Rig&, Words&) { print_visible_nodes(); }}},
    };
}

}  // namespace drive
