// The daily treasure box: a tap opens it, the reward pictures spin, and it lands on the one that the server chose.
// A tap afterwards flies the reward into the top bar and closes the box.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

class DailySigninRewardPanel : public Layer {
public:
    static Ref<DailySigninRewardPanel> create() { return make<DailySigninRewardPanel>(); }
    static void show(Node* parent);
    DailySigninRewardPanel();

    /// The picture of a roulette step drawn from r in [0, 1), given the index of the step before; and its index.
    struct Step {
        int index;
        const char* picture;
    };
    static Step roulette_step(float r, int last_index);
    /// The picture of a reward type; null for a type that has none.
    static const char* reward_picture(const std::string& type);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

private:
    void create_best_show();
    void do_enter();
    void do_exit();
    void startBoxAnimation();
    void showBoxAnimation();
    void showReward();
    void after_commit_daily_signin_323(const Value& reward);
    void changeRewardDisplay();
    void chooseRewardDisplay();
    void showLightAndRewardNum();
    void remove();

    prizes::BackKey back_{"DailySigninRewardPanel"};
    bool reward_shown_ = false;
    std::string type_;
    int amount_ = 0;
    Node* holder_ = nullptr;
    Button* box_ = nullptr;
    Menu* box_menu_ = nullptr;
    Sprite* opened_ = nullptr;
    Size opened_size_;
    Weak<Sprite> icon_;
    int last_index_ = 0;
    bool box_lit_ = false;
};

}  // namespace vardel
