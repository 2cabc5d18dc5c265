// The daily welfare tasks, and three milestones of the day's total progress.
#include "server/Feature.h"

#include <algorithm>

namespace vardel::server {
namespace {

// The game receives these numbers: -1, 0 and 1.
enum Status { kTaken = -1, kOpen, kTakeable };

// A task or milestone as the game sees it.
Value with_status(const Value& entry, const std::string& id, int progress, const Value& taken) {
    const int goal = entry["goal"].asInt();
    // Taken wins over progress. With a goal of 3 and a progress of 5, the entry shows 3 and
    // kTakeable, and after the reward is taken 3 and kTaken.
    const Status status = contains(taken, id) ? kTaken : progress >= goal ? kTakeable : kOpen;
    return merged(entry, object({{"id", id}, {"progress", std::min(progress, goal)}, {"status", status}}));
}

Value welfare_record(Call& call) {
    const Value& welfare = rules("welfare");
    Value& taken = call.player().today("welfare");
    Value record;
    int total = 0;
    for (const std::string& id : welfare["items"].getMemberNames()) {
        const Value& task = welfare["items"][id];
        record["items"][id] =
            with_status(task, id, call.player().times_today(task["event"].asString()), taken["items"]);
        // A task counts towards the total once its reward is taken, not when its goal is reached:
        // three taken at 20 each make 60. The milestones below need the finished total, so this
        // loop runs first.
        if (record["items"][id]["status"] == kTaken) total += welfare["progress_per_task"].asInt();
    }
    for (const std::string& id : welfare["statis"].getMemberNames()) {
        record["statis"][id] = with_status(welfare["statis"][id], id, total, taken["statis"]);
    }
    // Shares the object with the milestones, so no milestone may have this id.
    record["statis"]["total_progress"] = total;
    return record;
}

Value take_reward(Call& call, const char* group) {
    const Value& prize = call.entry(rules("welfare")[group]);
    const std::string id = call.text("id");
    // Progress is worked out afresh here. A taken entry passes this test too; repeats are left to
    // take_once, which therefore comes before the prize.
    require(welfare_record(call)[group][id]["status"] != kOpen, kNotReached);
    take_once(call.player().today("welfare")[group], id);
    call.player().gain_prize(prize);
    return call.reply({"welfare", "player", "gashapon"}, object({{"id", id}}));
}

const Registration kWelfare({
    .commands = {{630, [](Call& call) { return call.reply({"welfare"}); }},
                 {631, [](Call& call) { return take_reward(call, "items"); }},
                 {633, [](Call& call) { return take_reward(call, "statis"); }}},
    .records = {{"welfare", welfare_record}},
});

}  // namespace
}  // namespace vardel::server
