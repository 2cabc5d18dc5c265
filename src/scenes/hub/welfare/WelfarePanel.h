// The welfare window: daily tasks and achievements on two tabs, with a red dot on each while something waits.
#pragma once

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

class DailyWelfareLayer;
class AchievementLayer;

class WelfarePanel : public Layer {
public:
    static Ref<WelfarePanel> create() { return make<WelfarePanel>(); }
    static void show();
    WelfarePanel();

    void remove();
    void updateHongDian();

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

private:
    void onDailyToggle(Toggle& toggle);
    void onAchieveToggle(Toggle& toggle);

    Sprite* background_ = nullptr;
    prizes::BackKey back_{"WelfarePanel"};
    DailyWelfareLayer* daily_ = nullptr;
    AchievementLayer* achievements_ = nullptr;
    Toggle* daily_tab_ = nullptr;
    Toggle* achieve_tab_ = nullptr;
    Menu* tabs_ = nullptr;
};

}  // namespace vardel
