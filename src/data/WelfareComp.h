// The day's welfare tasks, and the three milestones of their total progress.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "data/Property.h"
#include "data/RewardStatus.h"

namespace vardel {

/// A milestone: a goal and the reward for reaching it.
struct WelfareStatisItem {
    void config(const JsonValue& json);

    std::string id;
    int goal = 0;
    int status = reward_status::kOpen;
    /// The reward's kind and amount.
    std::string type;
    int num = 0;
};

/// A task: a goal with a name and a progress of its own.
struct WelfareItem : WelfareStatisItem {
    void config(const JsonValue& json);

    std::string name;
    int progress = 0;
    /// The row that the list last built for it.
    VARDEL_PROPERTY(int, Idx);
};

/// The lookups give null for what is not there.
class WelfareComp {
public:
    static constexpr int kMilestones = 3;

    void update_statis(const JsonValue& json);
    void update_items(const JsonValue& json);

    int obtainTotalProgress() const { return total_progress_; }
    std::shared_ptr<WelfareStatisItem> fetchStatisItem(int index) const;
    std::shared_ptr<WelfareStatisItem> fetchStatisItemWithId(const std::string& key) const;
    int itemCount() const { return static_cast<int>(tasks_.size()); }
    /// Takeable tasks come first, taken ones last.
    std::shared_ptr<WelfareItem> fetchWelfareItem(int index) const;
    std::shared_ptr<WelfareItem> fetchWelfareItemWithId(const std::string& id) const;
    /// The rewards that can be taken now.
    int getNewCount() const;

private:
    int total_progress_ = 0;
    std::vector<std::shared_ptr<WelfareStatisItem>> milestones_;
    std::vector<std::shared_ptr<WelfareItem>> tasks_;
};

}  // namespace vardel
