// One player's state, a JSON document, and what many features do with it.
#pragma once

#include <string>

#include "server/Calendar.h"
#include "server/Event.h"
#include "server/Outfit.h"

namespace vardel::server {

// The members that features share: "nickname", "coin", "diam", "piece", "energy", "guide", "phase", "mission",
// "rating" (stars by phase), "mystery", "identity", "clothes" and "outfit" (arrays of ids). Besides those, each
// feature keeps what it likes in a member named after it.
class Player {
public:
    // Brings the state up to `now`: energy returns, and a new day clears the daily values.
    Player(std::string id, Value state, const Catalogue& catalogue, Time now);

    const std::string& id() const { return id_; }
    std::string nickname() const { return state_["nickname"].asString(); }
    // One of those who fill the rankings, and whom nobody plays.
    bool is_made_up() const { return state_["made_up"].asBool(); }

    Value& state() { return state_; }
    // A lasting member of the state; null until written.
    Value& operator[](const char* name) { return state_[name]; }
    int number(const char* name) const { return state_[name].asInt(); }
    // A value that is null again every midnight.
    Value& today(const char* name) { return state_["today"][name]; }
    // A number that she has not had before, to identify a mail or a message.
    int next_serial() { return increase(state_["serial"]); }

    // A price or a reward is an object with any of "coin", "diam", "piece" and "energy". Paying refuses when she
    // is short. A reward may also hold "clothes", an array of ids.
    void pay(const Value& price);
    void gain(const Value& reward);
    // Gains a reward in the form that many replies carry, {"type": "coin", "num": 100}, and returns just that.
    Value gain_prize(const Value& prize);
    int seconds_to_next_energy() const;

    bool owns(int clothes_id) const { return contains(state_["clothes"], clothes_id); }
    // False, and nothing changes, when she has it already or the catalogue does not.
    bool add_clothes(int clothes_id);
    int collected() const { return static_cast<int>(state_["clothes"].size()); }
    Outfit outfit() const { return Outfit(catalogue_, state_["outfit"]); }
    // Makes it her everyday outfit, and hers.
    void wear(const Outfit& outfit);
    int total_stars() const;
    // What everyone may see of her: the "show" record.
    Value profile() const;

    // Counts something that she did, towards welfare tasks and achievements.
    void report(const char* event, int times = 1);
    int times_today(const std::string& event) const { return state_["today"]["events"][event].asInt(); }
    int times_ever(const std::string& event) const { return state_["events"][event].asInt(); }

private:
    void regain_energy();

    std::string id_;
    Value state_;
    const Catalogue& catalogue_;
    Time now_;
};

}  // namespace vardel::server
