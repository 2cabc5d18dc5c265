// The achievements tab: every stage of the server's template with its diamonds and the progress of its series.
#pragma once

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace vardel {

class AchievementCell;

class AchievementLayer : public Layer {
public:
    static Ref<AchievementLayer> create() { return make<AchievementLayer>(); }
    AchievementLayer();

    Rect getBoundary() const;
    /// A layer of its own on the running scene; nothing calls it.
    static void show();
    void remove() {}

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch&) override { return is_shown(); }

private:
    void build_cell(Node& cell, int index);
    void nc_take_achievement_reward_641(const Value& result);
    void disappear_cell(AchievementCell& cell);
    void disappear_finished();

    Layer* inner_ = nullptr;
    Sprite* white_ = nullptr;
    TableView* table_ = nullptr;
};

}  // namespace vardel
