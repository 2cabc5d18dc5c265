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
        if (records::reply_int(goal["phase"]) == phase) goals.push(goal);
    }
    return goals;
}

bool CoffersComp::has_taken_reward(const std::string& id) const {
    return records::holds_text(CompanyRewardRecord_, id);
}

bool CoffersComp::have_untake_reward(int phase, int progress) const {
    const Value goals = phase_goals(phase);
    return std::ranges::any_of(goals.items(), [&](const Value& goal) {
        // Read as the reply wrote them: a phase or goal written as text is 0, an id written as a number empty.
        return records::reply_int(goal["goal"]) <= progress && !has_taken_reward(records::reply_text(goal["id"]));
    });
}

}  // namespace vardel
