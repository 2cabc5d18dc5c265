// The mystery events: which categories are open, and how far the player is in each.
#pragma once

#include "core/Json.h"

#include "data/EventTemplate.h"

namespace vardel {

class MysteryComp : public EventTemplate {
public:
    void init_precondition(const JsonValue& json);
    void update_user_data(const JsonValue& json);

    /// {"status", "desc"}, where status 0 is locked; null when there is none.
    const Value& fetchPrecondition(const Key& category) const { return preconditions_[category.text]; }
    int userRatingOfCategory(const Key& category) const {
        return JsonValue(user_data_[category.text]["rating"]).as_int();
    }
    /// 1 when the reward can be taken.
    int userAchvStateOfCategory(const Key& category, const Key& id) const {
        return JsonValue(user_data_[category.text]["achv"][id.text]).as_int();
    }

private:
    Value preconditions_, user_data_;
};

}  // namespace vardel
