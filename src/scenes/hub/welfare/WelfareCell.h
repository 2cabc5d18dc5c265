// A daily task in the welfare list: its progress towards the goal and, once the server says so, its take button.
#pragma once

#include <memory>

#include "data/WelfareComp.h"
#include "scenes/hub/welfare/RewardRow.h"

namespace vardel {

class WelfareCell : public RewardRow {
public:
    static Ref<WelfareCell> create(std::string_view picture) { return make<WelfareCell>(picture); }
    explicit WelfareCell(std::string_view picture) : RewardRow(picture) {}

    void configWithWelfareItem(int index, const WelfareItem& item, float width, float height);
    void goStar(int index, int progress, int goal, int status);
    void moveFinish(int status);
    void on_btn_take();
    /// Flies the reward from the plate; nothing for a kind that does not fly.
    void showRewardAction(const WelfareItem& item);
};

}  // namespace vardel
