// Achievements: series of tiers, each tier a lifetime count to reach and diamonds for it.
#include "server/Feature.h"

#include <algorithm>

namespace vardel::server {
namespace {

// A tier is the array [id, goal, diamonds], and its id is series * 100 + its number.
enum TierField { kId, kGoal, kDiamonds };
constexpr int kTiersPerSeries = 100;

int count_for(Call& call, const Value& series) {
    return call.player().times_ever(series["event"].asString());
}

// The ids that are reached and not yet taken.
Value achieved_record(Call& call) {
    Value ids = array();
    for (const Value& series : rules("achievements")) {
        for (const Value& tier : series["list"]) {
            const bool taken = contains(call.player()["achievements"], tier[kId]);
            if (!taken && count_for(call, series) >= tier[kGoal].asInt()) ids.append(tier[kId]);
        }
    }
    return ids;
}

Value finished_record(Call& call) {
    // Highest first: the game walks the list backwards, and must meet each tier before the next.
    std::vector<Value> ids(call.player()["achievements"].begin(), call.player()["achievements"].end());
    std::sort(ids.rbegin(), ids.rend());
    return array(ids);
}

Value describe(Call& call) {
    const Value& all = rules("achievements");
    Value counts;
    for (const std::string& key : all.getMemberNames()) counts[key] = count_for(call, all[key]);
    return call.reply({"achieved", "finished"}, object({{"template", call.if_full(all)}, {"accumulated", counts}}));
}

Value take_reward(Call& call) {
    const int id = call.number("id");
    const Value& series = rules("achievements")[std::to_string(id / kTiersPerSeries)];
    for (const Value& tier : series["list"]) {
        if (tier[kId] != id) continue;
        require(count_for(call, series) >= tier[kGoal].asInt(), kNotReached);
        take_once(call.player()["achievements"], id);
        Value result = call.player().gain_prize(object({{"type", "diam"}, {"num", tier[kDiamonds]}}));
        result["id"] = id;
        return call.reply({"player", "achieved", "finished", "story"}, object({{"result", result}}));
    }
    throw Refusal(kNoSuchThing);
}

const Registration kAchievements({
    .commands = {{640, describe}, {641, take_reward}},
    .records = {{"achieved", achieved_record}, {"finished", finished_record}},
});

}  // namespace
}  // namespace vardel::server
