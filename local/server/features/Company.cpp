// The company: the coffers that fill by the hour, the coins that the staff drop, the rewards for the stars of a
// phase, and the daily tasks, which rate an outfit or an extra mission and may raise the company's phase.
#include <algorithm>

#include "server/Feature.h"

namespace vardel::server {
namespace {

constexpr int kLastPhase = 5;

const Value& terms() {
    return rules("company");
}

const Value& tasks(Call& call) {
    return call.world.table(terms()["mission_table"].asString());
}

// A stored phase of 0 counts as phase 1, and one above the last counts as the last, so the result
// can index the per-phase arrays directly.
int phase_of(Player& player) {
    return std::clamp(player.number("phase"), 1, kLastPhase);
}

// The stars are kept per phase under the phase's number as text. A phase without a rating yet
// counts as 0.
int stars_in(Player& player, int phase) {
    return player["rating"][std::to_string(phase)].asInt();
}

// The largest "upgrade" of the phase's tasks.
int phase_up_required(Call& call, int phase) {
    int required = 0;
    for (const Value& task : tasks(call)) {
        if (to_int(task["phase"]) == phase) required = std::max(required, to_int(task["upgrade"]));
    }
    return required;
}

// Goes by the table's order, not by the smallest id. The 0 for a phase without tasks is harmless
// to finish_task, which takes the larger of it and the current mission.
int first_task_of(Call& call, int phase) {
    for (const Value& task : tasks(call)) {
        if (to_int(task["phase"]) == phase) return to_int(task["id"]);
    }
    return 0;
}

// A task's id is also its place in the table, counted from 1: id 1 is table[0]. The table must
// therefore stay in id order without gaps.
const Value& task_at(Call& call, int id) {
    const Value& table = tasks(call);
    require(id >= 1 && id <= static_cast<int>(table.size()), kNoSuchThing);
    return table[id - 1];
}

// The coffers fill from the last time they were emptied, up to the phase's top.
Value& coffers_of(Call& call) {
    // The returned reference is the player's stored state, already brought up to date, so callers
    // change the profit and the record through it. No timer fills the coffers; the hours are added
    // up when someone asks.
    Player& player = call.player();
    Value& coffers = player["company"];
    const Value& rates = terms()["coffers"];
    // The first access creates the coffers, with an empty record that take_reward can add to.
    if (!coffers.isObject()) {
        coffers = object({{"profit", rates["opening_profit"]}, {"since", call.now}, {"record", array()}});
    }
    const int phase = phase_of(player);
    const int top = rates["top"][phase].asInt();
    const auto hours = static_cast<int>((call.now - coffers["since"].asInt64()) / kHour);
    if (hours > 0) {
        coffers["profit"] = std::min(top, coffers["profit"].asInt() + hours * rates["per_hour"][phase].asInt());
        // Moves on by the hours counted, not to the present, so the part of an hour is kept. After
        // 2 hours 40 minutes, two hours are paid and the 40 minutes count towards the next. Hours
        // that pass while the coffers are full are used up too.
        coffers["since"] = coffers["since"].asInt64() + static_cast<Time>(hours) * kHour;
    }
    // Applies the top even when no full hour has passed, for instance to the opening profit.
    coffers["profit"] = std::min(top, coffers["profit"].asInt());
    return coffers;
}

Value coffers_record(Call& call) {
    const Value& coffers = coffers_of(call);
    return object({{"profit", coffers["profit"]},
                   {"top", terms()["coffers"]["top"][phase_of(call.player())]},
                   {"record", coffers["record"]}});
}

Value template_record(Call&) {
    Value goals = object();
    for (const Value& goal : terms()["goals"]) goals[goal["id"].asString()] = goal;
    return goals;
}

// A player without ratings gets an empty object, not null.
Value mission_record(Call& call) {
    const Value& ratings = call.player()["missions"];
    return ratings.isObject() ? ratings : object();
}

int coins_today(Player& player) {
    return player.today("company_coins").asInt();
}

// Sends the coins still to be collected today, not those collected. It stops at 0 should the
// allowance drop below the day's count.
Value news(Call& call) {
    return object({{"C", std::max(0, terms()["coins_a_day"].asInt() - coins_today(call.player()))}});
}

Value coffers_info(Call& call) {
    return call.reply({"coffers"}, object({{"template", call.if_full(template_record(call))}}));
}

// A coin that a floor showed: the server keeps the day's count, so that no tapping brings more than the day allows.
Value collect_coin(Call& call) {
    Player& player = call.player();
    require(coins_today(player) < terms()["coins_a_day"].asInt(), kDailyLimit);
    increase(player.today("company_coins"));
    Value& coffers = coffers_of(call);
    const int top = terms()["coffers"]["top"][phase_of(player)].asInt();
    // The coin is cut off at the phase's top like the hourly income, so one tapped while the
    // coffers are full still uses up a coin of the day but adds nothing.
    coffers["profit"] = std::min(top, coffers["profit"].asInt() + terms()["coin_value"].asInt());
    return call.reply({"coffers", "news"});
}

// Since coffers_of runs first, the full hours up to now are paid out as well. Emptying leaves
// "since" alone, so a started hour carries on.
Value take_income(Call& call) {
    Value& coffers = coffers_of(call);
    const int profit = coffers["profit"].asInt();
    require(profit > 0, kNotReached);
    call.player().gain(object({{"coin", profit}}));
    coffers["profit"] = 0;
    return call.reply({"player", "coffers"});
}

Value take_reward(Call& call) {
    Player& player = call.player();
    const std::string id = call.text("id");
    const Value* found = nullptr;
    for (const Value& goal : terms()["goals"]) {
        if (goal["id"].asString() == id) found = &goal;
    }
    require(found != nullptr, kNoSuchThing);
    const Value& goal = *found;
    // Compares the stars of the goal's own phase, so a goal of an earlier phase can still be
    // claimed after the company has moved on.
    require(stars_in(player, goal["phase"].asInt()) >= goal["goal"].asInt(), kNotReached);
    Value& coffers = coffers_of(call);
    // The goal's id goes into the same record that coffers_record sends to the game.
    take_once(coffers["record"], Value(id));
    const Value prize = player.gain_prize(object({{"type", goal["reward_type"]}, {"num", goal["reward_value"]}}));
    return call.reply({"player", "coffers"}, object({{"result", prize}}));
}

Value list_missions(Call& call) {
    return call.reply({"mission", "coffers"}, object({{"template", template_record(call)}}));
}

struct Outcome {
    int rating = 0;
    int coin = 0;
    bool levelup = false;
};

// Keeps the task's best rating, adds what it improved to the phase's stars, opens the next task, and raises the
// phase when its stars reach the phase's requirement.
Outcome finish_task(Call& call, int id, int rating) {
    Player& player = call.player();
    const Value& task = task_at(call, id);
    // "mission" is the furthest task open to her. Earlier tasks may be played again, at the same
    // price in energy.
    require(id <= player.number("mission"), kNotReached);
    player.pay(object({{"energy", call.record("custom")["mission_c"]}}));
    Value& ratings = player["missions"];
    if (!ratings.isObject()) ratings = object();
    const std::string key = std::to_string(id);
    const int before = ratings[key].asInt();
    const int phase = to_int(task["phase"]);
    if (rating > before) {
        ratings[key] = rating;
        // Adding just the gain keeps the phase's stars equal to the sum of the best ratings: a
        // best of 3 improved to 5 adds 2, and a later 4 adds nothing.
        player["rating"][std::to_string(phase)] = stars_in(player, phase) + rating - before;
    }
    const int task_count = static_cast<int>(tasks(call).size());
    // Only finishing the furthest task opens another, and the last task of the table opens none.
    if (id == player.number("mission") && id < task_count) player["mission"] = id + 1;

    // The coins are paid for the whole rating on each run, improved or not.
    Outcome outcome{.rating = rating, .coin = rating * terms()["coin_per_star"].asInt()};
    player.gain(object({{"coin", outcome.coin}}));
    const int current = phase_of(player);
    // Runs after the stars were added, so this very task can complete the phase. A task of an
    // earlier phase never raises it, and one call raises it by one phase at most.
    if (phase == current && current < kLastPhase && stars_in(player, current) >= phase_up_required(call, current)) {
        player["phase"] = current + 1;
        // Makes sure the new phase's first task is open, without moving back a player who is
        // already further.
        player["mission"] = std::max(player.number("mission"), first_task_of(call, current + 1));
        outcome.levelup = true;
    }
    return outcome;
}

// The mystery events open with a given task, and a further set with each phase that has one of its own: the building
// then shows what was unlocked.
bool opens_mystery(Call& call, int id, const Outcome& outcome) {
    Player& player = call.player();
    const Value& opening = terms()["mystery"];
    // The first opening is noted in the player, so it is announced once. From then on only a risen
    // phase can return true.
    if (player.number("mystery") == 0 && id >= opening["task"].asInt()) {
        player["mystery"] = 1;
        return true;
    }
    if (!outcome.levelup || player.number("mystery") == 0) return false;
    const int phase = phase_of(player);
    for (const Value& opens : opening["phases"]) {
        if (opens.asInt() == phase) return true;
    }
    return false;
}

Value commit_mission(Call& call) {
    Player& player = call.player();
    const int id = call.number("id");
    const Value& task = task_at(call, id);
    // Rates what she is wearing now. The lower bound means that even an unsuitable outfit finishes
    // the task with one star.
    const int rating = std::clamp(player.outfit().stars(tags_of(task)), 1, 5);
    const Outcome outcome = finish_task(call, id, rating);
    const bool mystery = opens_mystery(call, id, outcome);
    std::string clothes;
    const std::string prize = task["clothes"].asString();
    // Clothes come only with five stars. The reply names them just when add_clothes reports them
    // as new, and otherwise carries an empty text.
    if (rating == 5 && prize.size() >= 2 && player.add_clothes(to_int(task["clothes"]))) clothes = prize;
    return call.reply({"player", "mission", "clothes"},
                      object({{"result", object({{"rating", outcome.rating},
                                                 {"coin", outcome.coin},
                                                 {"energy", call.record("custom")["mission_c"]},
                                                 {"clothes", clothes},
                                                 {"levelup", outcome.levelup},
                                                 {"mystery", mystery}})}}));
}

// A mini-game's score, or the friends added or clothes bought, against the type's thresholds.
Value commit_extra_mission(Call& call) {
    const int type = call.number("type");
    const int flag = call.number("flag");
    const Value& steps = terms()["extra_stars"][std::to_string(type)];
    // A type without thresholds in the rules reads as null and is refused here, before any energy
    // is spent.
    require(steps.isArray(), kBadRequest);
    int rating = 1;
    for (const Value& step : steps) {
        // Each threshold reached adds a star to the first: with steps of 10, 20 and 30, a flag of
        // 25 passes two and rates 3.
        if (flag >= step.asInt()) ++rating;
    }
    const Outcome outcome = finish_task(call, call.number("id"), std::min(rating, 5));
    return call.reply(
        {"player", "mission"},
        object(
            {{"result", object({{"rating", outcome.rating}, {"coin", outcome.coin}, {"levelup", outcome.levelup}})}}));
}

const Registration kCompany({
    .commands = {{200, coffers_info},
                 {201, collect_coin},
                 {203, take_income},
                 {205, take_reward},
                 {600, list_missions},
                 {603, commit_mission},
                 {605, commit_extra_mission}},
    .records = {{"coffers", coffers_record}, {"template", template_record}, {"mission", mission_record}},
    .news = news,
});

}  // namespace
}  // namespace vardel::server
