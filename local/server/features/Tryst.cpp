// The date that the hub offers on some days of the week: taking it up for energy, starting its clock once the outfit
// is handed in, and its reward, paid once the clock has run out.
#include <algorithm>

#include "server/Feature.h"

namespace vardel::server {
namespace {

// Taken: the chat and the wardrobe; running: the clock counts; due: the clock has run out and the box is waiting.
enum class TrystStatus { None = 0, Taken = 1, Running = 2, Due = 3 };

constexpr char kClosedToday[] = "今天沒有約會喔";

const Value& terms() {
    return rules("tryst");
}

// 0 is Sunday. The first day of the epoch was a Thursday.
int weekday(Time now) {
    return (day_of(now) + 4) % 7;
}

TrystStatus status_of(const Value& tryst) {
    return static_cast<TrystStatus>(tryst["status"].asInt());
}

int seconds_left(Call& call, const Value& tryst) {
    if (status_of(tryst) != TrystStatus::Running && status_of(tryst) != TrystStatus::Due) return 0;
    const Time end = tryst["started"].asInt64() + terms()["seconds_span"].asInt();
    return static_cast<int>(std::max<Time>(0, end - call.now));
}

Value tryst_record(Call& call) {
    Value& tryst = call.player()["tryst"];
    TrystStatus status = status_of(tryst);
    if (status == TrystStatus::Running && seconds_left(call, tryst) == 0) {
        status = TrystStatus::Due;
        tryst["status"] = static_cast<int>(status);
    }
    const bool timed = status == TrystStatus::Running || status == TrystStatus::Due;
    return object({{"status", static_cast<int>(status)},
                   {"id", tryst["id"].isNull() ? Value("") : tryst["id"]},
                   {"seconds_span", timed ? terms()["seconds_span"].asInt() : 0},
                   {"left_time", seconds_left(call, tryst)}});
}

Value fetch_tryst(Call& call) {
    return call.reply({"tryst"});
}

Value take_tryst(Call& call) {
    Player& player = call.player();
    require(contains(terms()["weekdays"], Value(weekday(call.now))), kClosedToday);
    require(status_of(player["tryst"]) == TrystStatus::None, kAlreadyTaken);
    take_once(player.today("tryst"));
    player.pay(object({{"energy", call.record("custom")["tryst_c"]}}));
    player["tryst"] = object(
        {{"status", static_cast<int>(TrystStatus::Taken)}, {"id", call.world.random.pick(terms()["dialogues"])}});
    return call.reply({"player", "tryst"});
}

Value start_tryst(Call& call) {
    Value& tryst = call.player()["tryst"];
    require(status_of(tryst) == TrystStatus::Taken, kNotReached);
    tryst["status"] = static_cast<int>(TrystStatus::Running);
    tryst["started"] = static_cast<Json::Int64>(call.now);
    return call.reply({"tryst"});
}

Value receive_reward(Call& call) {
    Player& player = call.player();
    Value& tryst = player["tryst"];
    const TrystStatus status = status_of(tryst);
    require(status == TrystStatus::Running || status == TrystStatus::Due, kNotReached);
    require(seconds_left(call, tryst) == 0, kNotReached);
    const Value& reward = call.world.random.weighted(terms()["rewards"]);
    const Value prize = object({{"type", reward["type"]}, {"num", reward["num"]}});
    player.gain_prize(prize);
    tryst = object({{"status", static_cast<int>(TrystStatus::None)}});
    return call.reply({"tryst", "player"}, object({{"reward", prize}}));
}

const Registration kTryst({
    .commands = {{620, fetch_tryst}, {621, take_tryst}, {623, start_tryst}, {625, receive_reward}},
    .records = {{"tryst", tryst_record}},
});

}  // namespace
}  // namespace vardel::server
