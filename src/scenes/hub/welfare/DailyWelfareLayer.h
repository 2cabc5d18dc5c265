// The daily-welfare tab: the day's total progress with its three milestone packs, and the list of tasks.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/WelfareComp.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace vardel {

class WelfareCell;

class DailyWelfareLayer : public Layer {
public:
    static Ref<DailyWelfareLayer> create() { return make<DailyWelfareLayer>(); }
    DailyWelfareLayer();

    Rect getBoundary() const;
    /// A layer of its own on the running scene; nothing calls it.
    static void show();
    void remove() {}

    /// The plate under a milestone pack: the amount and the currency's icon.
    static Ref<Sprite> createStatisRewardContent(const std::string& type, int num);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

private:
    void init_header();
    void update_statis_rewards();
    void showRewardTake(const WelfareStatisItem& milestone);
    void disappear_cell(WelfareCell& cell);
    void disappear_finished();
    void nc_take_welfare_item_reward_631(const Value& id);
    void nc_take_welfare_statis_reward_633(const Value& id);
    void build_cell(Node& cell, int index);

    Layer* inner_ = nullptr;
    Sprite* white_ = nullptr;
    TableView* table_ = nullptr;
    std::vector<Sprite*> packs_;
    ProgressBar* total_bar_ = nullptr;
};

}  // namespace vardel
