// The three seven-day sign-in calendars. Each pays once a day.
#include "server/Feature.h"
#include "server/Suits.h"

namespace vardel::server {
namespace {

// The numbers go to the client. The two waiting calendars send just kClaimable and kTaken and
// leave later days out; the holiday calendar gives each day a state.
enum DayState { kLater, kClaimable, kTaken, kExpired };

constexpr int kDays = 7;

// The two calendars that wait for her: a missed day loses nothing.
constexpr char kClothesRun[] = "signin7";
constexpr char kMixedRun[] = "new_signin7";

// The day that she can claim now, or 0.
int due_day(Player& player, const char* run) {
    // The run's name is both the key of the count of days claimed and the key of today's flag.
    // After 3 claims the next day is 4, or 0 once today's claim is made. After 7 claims next is 8,
    // which is past the week, so it stays 0.
    const int next = player["signin"][run].asInt() + 1;
    return next <= kDays && !player.today(run).asBool() ? next : 0;
}

Value run_states(Player& player, const char* run) {
    Value states = object();
    for (int day = 1; day <= player["signin"][run].asInt(); ++day) states[std::to_string(day)] = kTaken;
    if (const int day = due_day(player, run)) states[std::to_string(day)] = kClaimable;
    return states;
}

// Returns the key of the day claimed.
std::string claim_due_day(Player& player, const char* run) {
    require(due_day(player, run), kAlreadyTaken);
    // The flag is set after the check, because due_day returns 0 as soon as it is set. The raised
    // count is the day that was due: a count of 3 becomes 4 and returns "4".
    player.today(run) = true;
    return std::to_string(increase(player["signin"][run]));
}

// One item a day, by day key.
Value clothes_days(Call& call, const char* seed) {
    Value ids;
    // A second suit makes up the week when the first has too few items.
    for (const Outfit& suit : make_suits(call.world.catalogue, rules("signin")[seed].asInt(), 2, PriceType::NotSold)) {
        for (const Value& id : suit.ids()) ids.append(id);
    }
    Value days = object();
    // Stops when the items run out, so two small suits give a calendar of fewer than seven days.
    for (int day = 1; day <= kDays && ids.isValidIndex(day - 1); ++day) {
        const std::string key = std::to_string(day);
        days[key] = object({{"id", key}, {"uri", ids[day - 1].asString()}});
    }
    return days;
}

Value describe_clothes_run(Call& call) {
    return object({{"template", call.if_full(clothes_days(call, "clothes_seed"))},
                   {"signin7", run_states(call.player(), kClothesRun)}});
}

Value claim_clothes_run(Call& call) {
    const Value day = call.entry(clothes_days(call, "clothes_seed"));
    // She names a day, but only the one that is due is accepted: after 3 claims that is "4".
    require(day["id"] == claim_due_day(call.player(), kClothesRun), kNotReached);
    call.player().add_clothes(to_int(day["uri"]));
    return call.reply({"player", "clothes", "news"}, object({{"signin7", run_states(call.player(), kClothesRun)}}));
}

Value mixed_days(Call& call) {
    // A copy, so that filling in the suits leaves the shared rules as they were.
    Value days = rules("signin")["mixed_days"];
    for (Value& day : days) {
        if (day["type"] == "clothes") {
            day["rewards"] = suit_ids(call.world.catalogue, day["seed"].asInt(), PriceType::NotSold);
        }
    }
    return days;
}

Value describe_mixed_run(Call& call) {
    return object({{"template", call.if_full(mixed_days(call))}, {"signin7", run_states(call.player(), kMixedRun)}});
}

Value claim_mixed_run(Call& call) {
    // The request names no day; the claim decides it. The day must be copied, since the table it
    // is looked up in is a temporary that ends with this statement.
    const Value day = mixed_days(call)[claim_due_day(call.player(), kMixedRun)];
    // A clothes day holds a bare list of ids, which gain needs under "clothes"; other days hold
    // their rewards in the form that gain takes.
    const Value rewards = day["type"] == "clothes" ? object({{"clothes", day["rewards"]}}) : day["rewards"];
    call.player().gain(rewards);
    return call.reply({"player", "clothes", "show", "gashapon"},
                      object({{"signin7", run_states(call.player(), kMixedRun)}, {"rewards", rewards}}));
}

// Her holiday week starts when she first looks at it, and does not wait.
Value holiday_states(Call& call) {
    Value& holiday = call.player()["signin"]["holiday"];
    // Looking is enough to start the week, and the start is never moved afterwards.
    if (!holiday.isMember("start")) holiday["start"] = day_of(call.now);
    // The start day counts as 1. With a start of 200, day 203 is day 4: days 1 to 3 have expired
    // and 5 to 7 are still to come. From day 208 on, nothing is claimable.
    const int today = day_of(call.now) - holiday["start"].asInt() + 1;
    Value states;
    for (int day = 1; day <= kDays; ++day) {
        states[std::to_string(day)] = day < today ? kExpired : day == today ? kClaimable : kLater;
    }
    // Laid over the states last, so a claimed day shows as taken even after it has passed, and
    // today's day stops being claimable once it is claimed.
    for (const Value& key : holiday["taken"]) states[key.asString()] = kTaken;
    return states;
}

Value describe_holiday(Call& call) {
    return object({{"template", array(clothes_days(call, "holiday_seed"))}, {"info", holiday_states(call)}});
}

Value claim_holiday(Call& call) {
    const Value day = call.entry(clothes_days(call, "holiday_seed"));
    require(holiday_states(call)[day["id"].asString()] == kClaimable, "現在不能領取");
    call.player()["signin"]["holiday"]["taken"].append(day["id"]);
    call.player().add_clothes(to_int(day["uri"]));
    return call.reply({"player", "clothes", "news"}, object({{"info", holiday_states(call)}}));
}

const Registration kSignIn({
    .commands = {{302, describe_clothes_run},
                 {303, claim_clothes_run},
                 {312, describe_mixed_run},
                 {313, claim_mixed_run},
                 {340, describe_holiday},
                 {341, claim_holiday}},
    .news =
        [](Call& call) {
            // Marks the clothes calendar alone, with 1 while a day can be claimed and 0 otherwise.
            return object({{"S7", int{due_day(call.player(), kClothesRun) != 0}}});
        },
});

}  // namespace
}  // namespace vardel::server
