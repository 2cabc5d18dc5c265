// Achievements: families of tiers that open one after another. An id is family × 100 + tier.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "data/Property.h"
#include "data/RewardStatus.h"

namespace vardel {

class AchievementItem {
public:
    /// From [id, goal, reward].
    void config(const JsonValue& json);

    VARDEL_PROPERTY(int, Id);
    VARDEL_PROPERTY(int, Goal);
    /// The reward in diamonds.
    VARDEL_PROPERTY(int, Num);
    VARDEL_PROPERTY(std::string, Desc);
    VARDEL_PROPERTY(int, Status, reward_status::kOpen);
    /// The list shows the lowest first.
    VARDEL_PROPERTY(std::int64_t, Order);
};

class AchievementComp {
public:
    void init_template(const JsonValue& json);
    void update_user_accumulated(const JsonValue& json);
    void update_user_achieved(const JsonValue& json);
    void update_user_finished(const JsonValue& json);
    /// Counts the achieved ids without needing the template.
    void just_update_new_count(const JsonValue& json);
    /// Rebuilds the display order, which the next three go by.
    void update_sorted_item_keys();

    int itemCount() const { return static_cast<int>(sorted_ids_.size()); }
    /// Null when the index is out of range.
    std::shared_ptr<AchievementItem> fetchItem(int index) const;
    /// -1 when the id is not listed.
    int fetchItemIndex(int id) const;
    /// The player's progress in the family of this tier.
    int fetchItemAccumulate(int id) const;
    /// The rewards that can be taken now.
    int getNewCount() const { return new_count_; }

private:
    std::shared_ptr<AchievementItem> find(std::int64_t id) const;

    std::vector<std::shared_ptr<AchievementItem>> items_;
    Value accumulated_;
    std::vector<int> sorted_ids_;
    int new_count_ = 0;
};

}  // namespace vardel
