// The cumulative-recharge rewards: a page for each total to reach, with its limited set worn by a mannequin, the
// total recharged so far, and either the claim of a reached set or the way to the diamond shop.
#pragma once

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

class TotalRechargePanel : public Layer {
public:
    static Ref<TotalRechargePanel> create() { return make<TotalRechargePanel>(); }
    static void show();
    TotalRechargePanel();

    /// Where item k of n sits, in fractions of the panel: rows of two.
    static Vec2 slot_of(int k);

    void updatePanel();
    void remove();

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

private:
    void btn_left_callback();
    void btn_right_callback();
    void btn_lingqu_callback();
    void btn_chongzhi_callback();
    void reward_callback_305();
    int page_count() const;

    prizes::BackKey back_{"TotalRechargePanel"};
    Layer* content_ = nullptr;
    Sprite* panel_ = nullptr;
    Button* claim_ = nullptr;
    int page_ = 0;
    Button* left_ = nullptr;
    Button* right_ = nullptr;
};

}  // namespace vardel
