/*
 * Holds a player's state as a JSON value and changes it in place; Call::commit is what stores it.
 * The constructor first brings the state up to the current time, so the other methods can rely on
 * energy and today's counts being current. Payments and rewards share one list of currencies, and
 * what they do is counted through report().
 */
#include "server/Player.h"

#include <algorithm>

#include "server/Refusal.h"
#include "server/Rules.h"

namespace vardel::server {
namespace {

struct Currency {
    const char* name;
    const char* shortage;
};
constexpr Currency kCurrencies[] = {
    {"coin", "金幣不足"},
    {"diam", "鑽石不足"},
    {"piece", "碎片不足"},
    {"energy", "體力不足"},
};

// The game counts energy up by the same two numbers between replies.
constexpr int kFullEnergy = 100;
constexpr int kSecondsPerEnergy = 360;

// Keeps amounts within the game's 32 bits.
void add_capped(Value& amount, int more) {
    constexpr std::int64_t kMost = 999'999'999;
    // The sum is taken in 64 bits, so it cannot overflow before the cap applies.
    amount = std::min(amount.asInt64() + more, kMost);
}

}  // namespace

Player::Player(std::string id, Value state, const Catalogue& catalogue, Time now)
    : id_(std::move(id)), state_(std::move(state)), catalogue_(catalogue), now_(now) {
    regain_energy();
    // Only a later day clears today's records; a clock set back leaves them alone.
    if (number("day") < day_of(now)) {
        state_["day"] = day_of(now);
        state_["today"] = object();
    }
}

void Player::regain_energy() {
    // A missing time counts as now, and one in the future is pulled back to now, so the time
    // passed is never negative.
    const Time since = std::min(state_.get("energy_at", now_).asInt64(), now_);
    const Time regained = (now_ - since) / kSecondsPerEnergy;
    const Time energy = number("energy");
    // Rewards can lift energy above 100, and such a surplus is left as it is.
    if (energy < kFullEnergy) state_["energy"] = std::min<Time>(energy + regained, kFullEnergy);
    // Keeps the seconds not yet turned into energy: 800 seconds after `since`, two points are
    // gained and the time moves on by 720, leaving 80. At full energy it follows the clock, so
    // time spent full earns nothing later.
    state_["energy_at"] = number("energy") < kFullEnergy ? since + regained * kSecondsPerEnergy : now_;
}

int Player::seconds_to_next_energy() const {
    // The constructor leaves "energy_at" less than 360 seconds behind, so the result lies between
    // 1 and 360.
    return kSecondsPerEnergy - static_cast<int>(now_ - state_["energy_at"].asInt64());
}

void Player::pay(const Value& price) {
    for (const auto& [name, shortage] : kCurrencies) {
        // Each amount is reduced before it is checked, so a refusal can leave earlier currencies
        // already charged in memory. The command must then end without a commit.
        require(increase(state_[name], -price[name].asInt()) >= 0, shortage);
    }
    report(event::kCoinSpent, price["coin"].asInt());
}

void Player::gain(const Value& reward) {
    for (const Currency& currency : kCurrencies) add_capped(state_[currency.name], reward[currency.name].asInt());
    for (const Value& id : reward["clothes"]) add_clothes(id.asInt());
}

Value Player::gain_prize(const Value& prize) {
    // The prize's type becomes the member name: type "coin" with num 50 turns into {"coin": 50}.
    gain(object({{prize["type"].asString(), prize["num"]}}));
    return object({{"type", prize["type"]}, {"num", prize["num"]}});
}

bool Player::add_clothes(int clothes_id) {
    if (owns(clothes_id) || !catalogue_.find(clothes_id)) return false;
    state_["clothes"].append(clothes_id);
    report(event::kClothesGained);
    return true;
}

void Player::wear(const Outfit& outfit) {
    state_["outfit"] = outfit.ids();
    // Wearing clothes also grants them; those already owned are skipped by add_clothes.
    gain(object({{"clothes", outfit.ids()}}));
}

int Player::total_stars() const {
    int total = 0;
    for (const Value& stars : state_["rating"]) total += stars.asInt();
    return total;
}

Value Player::profile() const {
    return merged(outfit().record(),
                  object({{"id", id_},
                          {"nickname", nickname()},
                          {"collected", collected()},
                          {"competition", state_["duel"]["score"].asInt()},
                          {"ranking", total_stars()},
                          {"reset", state_["renamed"].asBool() ? rules("session")["rename_diam"] : 0}}));
}

void Player::report(const char* event, int times) {
    // The first count is emptied when a new day begins, and the second runs on.
    add_capped(today("events")[event], times);
    add_capped(state_["events"][event], times);
}

}  // namespace vardel::server
