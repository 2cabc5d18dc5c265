// The mystery events: which categories are open, and how far the player is in each.
#pragma once

#include "data/Records.h"

#include "data/EventTemplate.h"

namespace vardel {

class MysteryComp : public EventTemplate {
public:
    void init_precondition(const JsonValue& json);
    void update_user_data(const JsonValue& json);
    /// Starts afresh for another player but keeps the template, which is the same for every player.
    void forget_player();

    /// {"status", "desc"}, where status 0 is locked; null when there is none.
    const Value& fetchPrecondition(const Key& category) const { return preconditions_[category.text]; }
    int userRatingOfCategory(const Key& category) const {
        return records::reply_int(user_data_[category.text]["rating"]);
    }
    /// 1 when the reward can be taken.
    int userAchvStateOfCategory(const Key& category, const Key& id) const {
        return records::reply_int(user_data_[category.text]["achv"][id.text]);
    }

private:
    Value preconditions_, user_data_;
};

}  // namespace vardel
