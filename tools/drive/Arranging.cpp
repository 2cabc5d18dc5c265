/*
 * Carries out the script commands that set up a run or disturb it: settings, player fields,
 * answers to requests, chat and the phone's services. Each handler takes its arguments from the
 * front of the shared Words, so the order of the reads is the syntax of the command. The handlers
 * keep nothing themselves; they change the Rig, its server, wire and phone, or the settings. The
 * table at the end ties each name to a handler and to the moment it may run.
 */
#include "core/Json.h"
#include "drive/Commands.h"
#include "server/Server.h"

namespace drive {

using namespace engine;

namespace {

constexpr int kRefusalCode = 1;

// Uses up all the words that are left, so it has to come last in a command. The first equals sign
// splits a pair: a=b=c sets field a to b=c. Pairs ahead of a malformed one are already set when it
// fails.
void set_fields(Rig& rig, const std::string& who, Words& words) {
    while (!words.empty()) {
        const std::string pair = words.raw();
        const std::size_t sign = pair.find('=');
        if (sign == pair.npos) fail("{} is not FIELD=VALUE", pair);
        rig.server().set_field(who, pair.substr(0, sign), pair.substr(sign + 1));
    }
}

void conf(Rig& rig, Words& words) {
    const std::string key = words.word();
    rig.override_conf(key, to_value(words.raw()));
}

void setting(Rig&, Words& words) {
    const std::string key = words.word();
    settings().set(key, to_value(words.raw()));
}

void player(Rig& rig, Words& words) {
    rig.arrange_player();
    set_fields(rig, rig.player(), words);
}

void other(Rig& rig, Words& words) {
    const std::string nickname = words.word();
    // The account follows from the nickname, so the same nickname gives the same account within a
    // run. The mask keeps 32 bits, which fill exactly eight hex digits after the prefix.
    const std::string account = fmt::format("other{:08x}", std::hash<std::string>()(nickname) & 0xFFFFFFFF);
    set_fields(rig, rig.server().create_player(account, account, nickname), words);
}

// The content is pasted in unquoted and must already be JSON. The HTTP status stays 200, so a
// refusal shows only in the code inside the body.
HttpResponse envelope(int cid, int code, const std::string& content) {
    return {200, fmt::format(R"({{"cid":{},"code":{},"content":{}}})", cid, code, content)};
}

void fail_request(Rig& rig, Words& words) {
    const int cid = words.integer();
    const std::string how = words.word();
    if (how == "drop") return rig.wire().intercept(cid, {.error = "dropped"});
    if (how == "status") return rig.wire().intercept(cid, {words.empty() ? 500 : words.integer()});
    if (how == "late") return rig.wire().delay(cid, words.number());
    if (how != "error") fail("a request fails by error, drop, status or late");
    // A number right after "error" is taken as the code: "error 3 busy" gives code 3 and text
    // busy, while "error busy" gives code 1. A text that starts with a number therefore needs a
    // code before it.
    const int code = words.at_number() ? words.integer() : kRefusalCode;
    const std::string text = words.empty() ? "測試錯誤" : words.rest();
    // JSON goes as it is, so that a content of another kind than text can be tried.
    rig.wire().intercept(cid, envelope(cid, code, vardel::JsonValue::parse(text) ? text : vardel::write_json(text)));
}

void reply(Rig& rig, Words& words) {
    const int cid = words.integer();
    const std::string content = words.rest();
    if (!vardel::JsonValue::parse(content)) fail("the content is not JSON");
    rig.wire().intercept(cid, envelope(cid, 0, content));
}

// The sender's connection lasts for one message, and its callback ignores whatever comes in.
void chat(Rig& rig, Words& words) {
    const auto sender = rig.server().open_chat([](const std::string&) {});
    rig.server().send_chat(sender, words.rest());
    rig.server().close_chat(sender);
}

void phone(Rig& rig, Words& words) {
    using Faults = platform::Phone::Faults;
    // Pointers to members let the name pick which flag to change.
    static const std::map<std::string, bool Faults::*> services = {
        {"login", &Faults::login}, {"order", &Faults::order}, {"payment", &Faults::payment}, {"share", &Faults::share}};
    const std::string name = words.word();
    // This form takes a raw value as its second word, so it must be handled before that word is
    // read as a state.
    if (name.starts_with("set")) {
        rig.phone().call("Vardel", name, {to_value(words.raw())});
        return;
    }
    const std::string state = words.word();
    if (!services.contains(name) || (state != "fails" && state != "works")) {
        fail("the phone's login, order, payment or share either fails or works");
    }
    // The name was checked above, so at() finds it. "works" sets the flag back to false.
    rig.phone().faults.*services.at(name) = state == "fails";
}

}  // namespace

// The "start" handler is empty because its Launched moment already makes run_command launch the
// game.
Commands arranging_commands() {
    using enum Command::When;
    return {
        {"size", {BeforeLaunch, [](Rig& rig, Words& words) { rig.set_size(words.word()); }}},
        {"conf", {BeforeLaunch, conf}},
        {"player", {BeforeLaunch, player}},
        {"start", {Launched, [](Rig&, Words&) {}}},
        {"setting", {Any, setting}},
        {"set", {Any, [](Rig& rig, Words& words) { set_fields(rig, rig.player(), words); }}},
        {"other", {Any, other}},
        {"skip", {Any, [](Rig& rig, Words& words) { rig.skip(words.number()); }}},
        {"fail", {Any, fail_request}},
        {"reply", {Any, reply}},
        {"network", {Any, disturb_network}},
        {"damage", {BeforeLaunch, [](Rig& rig, Words& words) { rig.damage_resources(words.integer()); }}},
        {"chat", {Any, chat}},
        {"phone", {Any, phone}},
    };
}

}  // namespace drive
