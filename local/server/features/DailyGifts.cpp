// What is free once a day: the two energy gifts, the treasure box and the reward for sharing.
#include "server/Feature.h"

namespace vardel::server {
namespace {

bool energy_gift_waits(Call& call, int gift) {
    const int opens = rules("daily_gifts")["energy_from_hour"][gift].asInt() * kHour;
    return second_of_day(call.now) >= opens && !contains(call.player().today("energy_gifts"), gift);
}

Value take_energy_gift(Call& call) {
    const int gift = energy_gift_waits(call, 0) ? 0 : 1;
    require(energy_gift_waits(call, gift), "現在沒有體力可領取");
    const Value& energy = rules("daily_gifts")["energy"];
    call.player().today("energy_gifts").append(gift);
    call.player().gain(object({{"energy", energy}}));
    return call.reply({"player", "news"}, object({{"reward", energy}}));
}

Value open_box(Call& call) {
    take_once(call.player().today("box"));
    const Value prize = call.player().gain_prize(call.world.random.weighted(rules("daily_gifts")["box"]));
    return call.reply({"player", "news", "gashapon"}, object({{"reward", prize}}));
}

// She may share as often as she likes; only the day's first time pays.
Value note_share(Call& call) {
    if (increase(call.player().today("shares")) == 1) call.player().gain(rules("daily_gifts")["share"]);
    return call.reply({"player", "news"});
}

Value news(Call& call) {
    return object({{"EL1", int{energy_gift_waits(call, 0)}},
                   {"EL2", int{energy_gift_waits(call, 1)}},
                   {"DS", int{!call.player().today("box").asBool()}},
                   {"SC", call.player().today("shares").asInt()}});
}

const Registration kDailyGifts({
    .commands = {{301, take_energy_gift}, {321, note_share}, {323, open_box}},
    .news = news,
});

}  // namespace
}  // namespace vardel::server
