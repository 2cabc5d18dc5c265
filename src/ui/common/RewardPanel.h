// The pop-up that announces one reward just received: coins, diamonds or a clothing item on a framed plate under a
// shining title, or, in a second form, that the mystery events are unlocked. Closing a coin or diamond pop-up flies
// the currency into the top bar, and every closing tells the waiting screen.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class RewardPanel : public PopupLayer {
public:
    /// Makes the pop-up for a reward ("coin", "diam" or "clothes", whose number is the clothes id) and adds it.
    static void show(Node* parent, const std::string& kind, int num);
    static Ref<RewardPanel> createWithReward(const std::string& kind, int num);
    static Ref<RewardPanel> createWithMystery();
    RewardPanel();

    bool initWithReward(const std::string& kind, int num);
    bool initWithMystery();

    void on_enter() override;
    void on_exit() override;
    void on_back() override;
    /// Flies a coin or diamond reward into the bar, goes, and posts that it went.
    void close() override { remove(); }
    void remove();

    Sprite* panel_picture() const { return spr_panel; }
    const std::string& kind() const { return reward_type; }
    int number() const { return reward_num; }

private:
    void build_frame(const char* panel, const char* title, Vec2 title_at);
    void add_plate();
    void do_enter();
    void do_exit();

    Weak<Sprite> spr_panel;
    std::string reward_type;
    int reward_num = 0;
};

}  // namespace vardel
