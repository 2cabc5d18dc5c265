/*
 * Keeps the goal template apart from the player's own data, and joins the two to tell which
 * rewards can still be taken. Null replies leave what is stored unchanged.
 */
#include "data/CoffersComp.h"

#include <algorithm>

#include "data/Records.h"

namespace vardel {

void CoffersComp::init_company_template(const JsonValue& json) {
    if (json.is_null()) return;
    setCompanyTemplate(records::list_by_key(json));
    setHasInitTemplate(true);
}

void CoffersComp::replace_user_data(const JsonValue& json) {
    if (json.is_null()) return;
    profit = json["profit"].as_int();
    top = json["top"].as_int();
    setCompanyRewardRecord(records::list(json["record"]));
}

void CoffersComp::forget_player() {
    // The template is moved into the fresh object before the assignment overwrites this one;
    // profit, capacity, the reward record and the produced count return to their defaults.
    CoffersComp fresh;
    fresh.setHasInitTemplate(HasInitTemplate_);
    fresh.setCompanyTemplate(std::move(CompanyTemplate_));
    *this = std::move(fresh);
}

Value CoffersComp::phase_goals(int phase) const {
    Value goals = Value::array();
    for (const Value& goal : CompanyTemplate_.items()) {
        if (records::reply_int(goal["phase"]) == phase) goals.push(goal);
    }
    return goals;
}

bool CoffersComp::has_taken_reward(const std::string& id) const {
    return records::holds_text(CompanyRewardRecord_, id);
}

int CoffersComp::goal_stars(const Value& goal) {
    return records::reply_int(goal["goal"]);
}

std::string CoffersComp::reward_id(const Value& goal) {
    return records::reply_text(goal["id"]);
}

bool CoffersComp::have_untake_reward(int phase, int progress) const {
    const Value goals = phase_goals(phase);
    // Reaching a goal exactly is enough: with 10 stars, a taken goal of 5 and an untaken one of 10
    // give true.
    return std::ranges::any_of(goals.items(),
                               [&](const Value& goal) { return goal_stars(goal) <= progress && !is_taken(goal); });
}

}  // namespace vardel
