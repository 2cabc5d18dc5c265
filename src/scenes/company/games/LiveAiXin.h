// The rubbish game: pieces fall from the top, and the player moves a box along the bottom, by dragging or by tilting
// the phone, to catch them. An ordinary piece scores; the bad one costs a point and stuns the box for a second; an
// ordinary piece that falls past the bottom is a miss, and the fifth miss ends the game. Pieces fall faster as the
// score grows.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "scenes/company/games/GameFrame.h"

namespace vardel {

/// A falling piece: kinds 1 to 7 are worth a point, kind 8 costs three.
class Garbage : public Sprite {
public:
    static constexpr int kBadKind = 8;
    static Ref<Garbage> create(int kind);
    explicit Garbage(int kind);
    int getResult() const { return result; }

private:
    int result;
};

class LiveAiXin : public Layer {
public:
    static constexpr auto kGame = "1";
    static constexpr float kTiltFactor = 120;
    static constexpr float kStun = 1.0f;

    static Ref<LiveAiXin> create();
    LiveAiXin() = default;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_tilt(Vec2 gravity) override;

    /// The fixed part of a fall after the score changed to `score`.
    static float next_fall_time(float fall, int score);

    void setplayerPositionX(float dx);
    void checkForCollision();
    void check_misses();
    int score() const { return score_; }
    int misses() const { return misses_; }
    bool is_frozen() const { return frozen; }
    Sprite* box_sprite() const { return box; }
    const std::vector<Ref<Garbage>>& falling() const { return items; }
    /// Drops a piece of a kind at a point, for the frame step to judge.
    Garbage* drop(int kind, Vec2 at);

private:
    bool init();
    void setupView();
    void openTouch(float = 0);
    void schedules(float = 0);
    void crecteGarbage(float = 0);
    void step(float dt);
    void removeGarbage(Garbage* piece);
    void runAnimate();
    void closeRun();
    void openRun();
    void resume(float = 0);
    void starAnimation(float = 0);
    void funCallback(Node* last);
    void gameOver();
    void nc_commit_game_707(const Value& record);

    Weak<Sprite> box;
    Weak<Sprite> box_opening;
    Weak<Sprite> hit_sprite;
    Animation hit_animation;
    int last_ruled_score = 0;
    float fall_spread = 0.5f;
    float base_fall_time = 1.5f;
    std::vector<Ref<Garbage>> items;
    bool start_requested = false;
    bool frozen = false;
    bool squash_ready = true;
    bool ended = false;
    int score_ = 0;
    int misses_ = 0;
    int best_score = 0;
    games::ScorePanel labels;
};

}  // namespace vardel
