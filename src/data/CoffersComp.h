// The company's coffers, and the rewards for the stars of each phase.
#pragma once

#include <string>

#include "core/Json.h"
#include "data/Property.h"

namespace vardel {

class CoffersComp {
public:
    void init_company_template(const JsonValue& json);
    void replace_user_data(const JsonValue& json);
    /// Starts afresh for another player but keeps the template, which is the same for every player.
    void forget_player();

    /// An array of the phase's goals, in template order.
    Value phase_goals(int phase) const;
    bool has_taken_reward(const std::string& id) const;
    /// A goal's stars and its reward's id, as every screen reads them: as the reply wrote them, so that a goal
    /// written as text is 0 and an id written as a number empty.
    static int goal_stars(const Value& goal);
    static std::string reward_id(const Value& goal);
    /// The goal's reward has been taken.
    bool is_taken(const Value& goal) const { return has_taken_reward(reward_id(goal)); }
    /// `progress` stars reach a goal of the phase whose reward is still there.
    bool have_untake_reward(int phase, int progress) const;
    bool is_coffers_full() const { return profit >= top; }
    void produce() { ++produced; }
    void reset_collected() { produced = 0; }

    VARDEL_PROPERTY(bool, HasInitTemplate);
    /// An array of the reward ids taken.
    VARDEL_PROPERTY(Value, CompanyRewardRecord);
    /// An array of {"phase", "id", "goal", "reward_type", "reward_value"}.
    VARDEL_PROPERTY(Value, CompanyTemplate);

    /// Coins waiting to be collected.
    int profit = 0;
    /// The coffers' capacity.
    int top = 0;
    /// Coins shown on the floors since the last news poll.
    int produced = 0;
};

}  // namespace vardel
