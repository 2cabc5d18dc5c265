// An achievement stage in the welfare panel's second list: its description, its diamonds and the series' progress.
#pragma once

#include <string>

#include "data/AchievementComp.h"
#include "scenes/hub/welfare/RewardRow.h"

namespace vardel {

class AchievementCell : public RewardRow {
public:
    static Ref<AchievementCell> create(std::string_view picture) { return make<AchievementCell>(picture); }
    explicit AchievementCell(std::string_view picture) : RewardRow(picture) {}

    void configWithAchievementItem(int index, const AchievementItem& item, float width, float height);
    void on_btn_take();
    void showRewardAction(const std::string& type, int num);
    /// A bar that fills over time, with the star travelling along it; nothing uses it.
    void goStar(int index, int progress, int goal, int status);
    void moveFinish(int status);
};

}  // namespace vardel
