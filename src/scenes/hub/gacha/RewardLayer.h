// What a draw gave: one result rising into a frame, or ten that fill two rows one by one, every new garment first
// shown large until the player taps. A tap outside the frame closes it.
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "scenes/social/ShareFlow.h"

namespace vardel {

class RewardLayer : public ColorLayer {
public:
    static Ref<RewardLayer> create_with_index(const Value& results);
    RewardLayer();

    // The name and picture of a currency; empty for another type.
    static std::string iconWithRewardType(const std::string& type);
    static std::string descriptionWithRewardType(const std::string& type);
    static std::string descriptionWithRewardTypeOnce(const std::string& type, int amount);
    /// Where the n-th of many results comes to rest, in fractions of the frame: rows of five.
    static Vec2 slot_of(int index);
    /// A "num" from this on is a clothes id.
    static constexpr int kClothesFrom = 10000;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

private:
    void init_with_index(const Value& results);
    void add_rays();
    void drawOnce();
    void drawTen();
    void drawTen2();
    void land(Node& cell, bool last);
    void open_touch() { touch_open_ = true; }
    void _321CallBack();
    void shareCallBack();

    Value results_;
    Sprite* frame_ = nullptr;
    Sprite* highlight_ = nullptr;
    int index_ = 0;
    bool touch_open_ = false;
    bool waiting_ = false;
    bool current_is_clothes_ = false;
    std::unique_ptr<ShareFlow> share_;
};

}  // namespace vardel
