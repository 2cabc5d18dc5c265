// The panel that ends a play of a house mini-game: a title that rates the play, the best player of the game, the
// player's own best and this play's score, and a bar that fills to this score measured against the best player's.
// Closing it returns to the house, or, when the game was a task's extra mission, reports the task and opens the task
// hub.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class GameCheckoutPanel : public Layer {
public:
    static constexpr float kBarTime = 1.0f;

    static void show(Node* parent, const std::string& game, int score, int best, const Value& record);
    static Ref<GameCheckoutPanel> createWithScore(const std::string& game, int score, int best, const Value& record);
    GameCheckoutPanel() = default;

    /// "通 關" unless the play beat the best; then "人生巔峰" when it reaches the record, else "超越自己".
    static std::string title_for(int score, int best, int record_score);
    /// How far the bar fills, as a fraction; 0 when there is no record to measure by.
    static float fill_for(int score, int record_score);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

    void remove();
    bool anim_done() const { return animDone; }

private:
    bool initWithScore(const std::string& game, int score, int best, const Value& record);
    void do_enter();
    void on_anim_finish();
    void keyBackStatus(float = 0);
    void _605CallBack();

    int score_ = 0;
    int backCount = 0;
    bool animDone = false;
    Weak<Sprite> panel;
};

}  // namespace vardel
