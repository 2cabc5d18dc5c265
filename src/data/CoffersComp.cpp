#include "data/CoffersComp.h"

#include <algorithm>

#include "data/Records.h"

namespace vardel {

void CoffersComp::init_company_template(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setCompanyTemplate(records::list_by_key(json));
    setHasInitTemplate(true);
}

void CoffersComp::replace_user_data(const JsonValue& json) {
    if (!records::is_object(json)) return;
    profit = json["profit"].as_int();
    top = json["top"].as_int();
    setCompanyRewardRecord(records::list(json["record"]));
}

Value CoffersComp::phase_goals(int phase) const {
    Value goals = Value::array();
    for (const Value& goal : CompanyTemplate_.items()) {
        if (goal["phase"].as_int() == phase) goals.push(goal);
    }
    return goals;
}

bool CoffersComp::has_taken_reward(const std::string& id) const {
    return records::holds_text(CompanyRewardRecord_, id);
}

bool CoffersComp::have_untake_reward(int phase, int progress) const {
    const Value goals = phase_goals(phase);
    return std::ranges::any_of(goals.items(), [&](const Value& goal) {
        return goal["goal"].as_int() <= progress && !has_taken_reward(goal["id"].as_string());
    });
}

}  // namespace vardel
