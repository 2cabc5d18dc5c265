/*
 * Checks what a script expects of the screen, the requests, the log, the server's fields and the
 * stored settings. Some checks wait through rig.await until they hold, while others judge the
 * present moment and fail at once, so a script has to wait for a change before using the second
 * kind. The layout checks go through look(): the set kept in rig.looks decides what each shot
 * examines, and rig.findings counts what the shots turn up.
 */
#include <algorithm>

#include "drive/Commands.h"
#include "drive/Looking.h"
#include "drive/Sight.h"
#include "engine/Stage.h"
#include "server/Server.h"

namespace drive {

using namespace engine;

namespace {

// The search runs afresh at each try, so a thing that appears later is found.
void until(Rig& rig, Words& words) {
    const Thing thing(words);
    rig.await(thing.name(), [&] { return thing.find().has_value(); });
}

void gone(Rig& rig, Words& words) {
    const Thing thing(words);
    rig.await(thing.name() + " to go", [&] { return !thing.find(); });
}

// Looks once, without waiting; "gone" is the one that waits for a thing to disappear.
void absent(Rig&, Words& words) {
    const Thing thing(words);
    if (thing.find()) fail("{} is visible", thing.name());
}

// The thing's words are read before the number, so the number comes last in the command.
void count(Rig&, Words& words) {
    const auto found = std::ssize(Thing(words).find_all());
    if (found != words.integer()) fail("{} are visible", found);
}

// Peeking leaves a number in place for integer(); only the word "chat" is taken off here, and it
// stands for Wire::kChat.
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

// Counts what has been sent so far and does not wait for more. For "requests" the expected number
// is read before this is called, so "requests 2 7" expects two requests with cid 7.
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

// Both sides go through to_value, so they are compared as values: [1, 2] and [1,2] match despite
// the space.
void expect(Rig& rig, Words& words) {
    const std::string found = rig.server().field(rig.player(), words.word());
    if (to_value(found) != to_value(words.raw())) fail("it is {}", found);
}

// Unlike "expect", this compares the plain text, character by character.
void stored(Rig&, Words& words) {
    const std::string found = settings().get_string(words.word());
    if (found != words.word()) fail("it is \"{}\"", found);
}

/// The named checks, or all of them.
std::set<Look> read_looks(Words& words) {
    if (words.empty()) return {Look::Legible, Look::Inside, Look::Apart};
    std::set<Look> looks;
    while (!words.empty()) looks.insert(to_look(words.word()));
    return looks;
}

// Holds for the shots that follow, until the next "checks". Without names, read_looks turns on all
// three.
void choose_looks(Rig& rig, Words& words) {
    if (words.peek() == "off") {
        words.raw();
        rig.looks.clear();
    } else {
        rig.looks = read_looks(words);
    }
}

/// The findings at a shot are printed, and fail the script at its end, so that one run lists them all.
void shot(Rig& rig, Words& words) {
    const std::string name = rig.shoot(words.word());
    // With no checks chosen, the shot only takes its picture.
    if (rig.looks.empty()) return;
    for (const Finding& finding : look(rig.looks, name)) {
        fmt::print("{}\n", finding.message);
        ++rig.findings;
    }
}

// Gathers all findings into one message and fails right away, where a shot only counts them. Its
// checks come from its own words, not from rig.looks.
void look_now(Rig&, Words& words) {
    std::string found;
    for (const Finding& finding : look(read_looks(words), "the screen")) found += "\n  " + finding.message;
    if (!found.empty()) fail("the checks found:{}", found);
}

// The reverse of "look": it passes when the check does report the thing. If several texts match,
// one reported among them is enough, and they are matched by node, not by wording.
void flagged(Rig&, Words& words) {
    const Look which = to_look(words.word());
    const Thing thing(words);
    const std::vector<Sight> texts = thing.find_all();
    const auto findings = look({which}, "the screen");
    const bool found = std::ranges::any_of(findings, [&](const Finding& finding) {
        return std::ranges::any_of(texts, [&](const Sight& sight) { return sight.node == finding.text; });
    });
    if (!found) fail("{} finds nothing wrong with {}", look_name(which), thing.name());
}

}  // namespace

// Commands marked Any can run before the game starts and do not launch it; the first Launched one
// does.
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
        {"shot", {Launched, shot}},
        {"checks", {Any, choose_looks}},
        {"look", {Launched, look_now}},
        {"flagged", {Launched, flagged}},
        {"dump", {Launched, [](Rig&, Words&) { print_visible_nodes(); }}},
    };
}

}  // namespace drive
