// The pop-up list of the mystery events: a row for each category with its start button and energy cost, the four
// achievements under their goals, the player's rating as a count and a bar, and a lock over a category not open yet.
// Starting an event opens its dialogue; taking an achievement flies its reward into the top bar.
#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace vardel {

class MysteryLayer : public Layer {
public:
    static constexpr int kCategories = 3;
    static constexpr Size kRowSize{576, 310};
    static constexpr Size kListSize{576, 980};
    /// More energy than this is needed to start, whatever the button says a play costs.
    static constexpr int kEnergyGate = 5;

    static void show(Node* parent);
    static Ref<MysteryLayer> create();
    MysteryLayer() = default;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

    const std::string& getCategoryTempSaved() const { return categoryTempSaved; }
    void setCategoryTempSaved(const std::string& category) { categoryTempSaved = category; }

    /// The bar's fill for a rating against the fourth goal, in per cent.
    static float progress_percent(int shown, int last_goal);
    static Ref<Node> createRewardIcon(const std::string& type, int num);

    void on_start_task(const std::string& category);
    void on_take_achv(const Value& reward);
    void remove();

private:
    bool init();
    void config_cell(Node& cell, int index);
    void after_start_mystery_611(const Value& id);
    void after_take_mystery_achv_615(const Value& key);
    void do_enter();
    void do_exit();
    void keyBackStatus(float = 0);

    int back_count = 0;
    /// The list is shrinking away after a tap outside it; its buttons no longer send.
    bool closing = false;
    Weak<Sprite> background;
    Weak<TableView> table_view;
    std::map<std::string, Weak<Button>> reward_items;
    std::map<std::string, Value> rewardOf;
    std::string categoryTempSaved;
};

}  // namespace vardel
