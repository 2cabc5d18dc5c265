// The date that the hub offers on some days of the week: its state, and taking it up for energy.
#include "server/Feature.h"

namespace vardel::server {
namespace {

enum class TrystStatus { None, Taken };

constexpr char kFirstDialogue[] = "1";

Value tryst_record(Call& call) {
    const Value& tryst = call.player()["tryst"];
    return object({{"status", tryst["status"].asInt()},
                   {"id", tryst["id"].isNull() ? Value("") : tryst["id"]},
                   {"seconds_span", 0},
                   {"left_time", 0}});
}

Value fetch_tryst(Call& call) {
    return call.reply({"tryst"});
}

Value take_tryst(Call& call) {
    Player& player = call.player();
    require(player["tryst"]["status"].asInt() == static_cast<int>(TrystStatus::None), kAlreadyTaken);
    player.pay(object({{"energy", call.record("custom")["tryst_c"]}}));
    player["tryst"] = object({{"status", static_cast<int>(TrystStatus::Taken)}, {"id", kFirstDialogue}});
    return call.reply({"player", "tryst"});
}

const Registration kTryst({
    .commands = {{620, fetch_tryst}, {621, take_tryst}},
    .records = {{"tryst", tryst_record}},
});

}  // namespace
}  // namespace vardel::server
