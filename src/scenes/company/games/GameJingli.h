// The flying-cats game: cats cross the screen on random curves, and the player taps them to catch them. Four kinds
// differ in size, speed, taps needed and points; one fades in and out and can be caught only while fully seen. Every
// cat that ends its flight uncaught is lost, and the fifth lost cat ends the game.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "scenes/company/games/GameFrame.h"

namespace vardel {

enum class GHOSTTYPE { Swift = 1, Plain = 2, Fading = 3, Big = 4 };

/// One cat's record.
struct Ghost {
    GHOSTTYPE kind = GHOSTTYPE::Plain;
    /// The flight plays this many times faster.
    float speed = 1;
    float scale = 1;
    int hit_points = 1;
    int depth = 2;
    int points = 1;
};

/// The layer that holds the flying cats, with the score and the lost count.
class GhostSystem : public Layer {
public:
    static constexpr float kFlight = 4.0f;
    static constexpr int kCaughtOpacity = 250;

    static Ref<GhostSystem> create();
    GhostSystem() = default;

    virtual int getTotal_score() const { return total_score; }
    virtual void setTotal_score(int score) { total_score = score; }
    virtual int getLostCount() const { return lost_count; }
    virtual void setLostCount(int count) { lost_count = count; }

    void create_ghost();
    static GHOSTTYPE rand_ghosttype();
    static Ghost _create_ghost(GHOSTTYPE kind);
    /// Adds a cat of a kind at a point, with no flight, for the rules to be tried on.
    Sprite* place_ghost(GHOSTTYPE kind, Vec2 at);
    /// A tap in the layer's coordinates.
    void on_hit(Vec2 point);
    int ghost_count() const { return static_cast<int>(ghosts.size()); }

private:
    Ref<Sprite> create_ghost_sprite(const Ghost& ghost);
    void random_ghost_route(Sprite& sprite, float speed);
    bool hit_ghost(int index, Ghost& ghost, Sprite& sprite);
    void on_ghost_escape();
    static void purge_after_dyinganimation(Node* node);

    int total_score = 0;
    int lost_count = 0;
    std::vector<Ghost> ghosts;
    std::vector<Ref<Sprite>> sprites;
};

class GameJingli : public Layer {
public:
    static constexpr auto kGame = "3";
    static constexpr float kSpawnEvery = 0.8f;
    enum State { Waiting = 1, StartRequested = 2, Starting = 3, Running = 4, Ended = 5 };

    static Ref<GameJingli> create();
    GameJingli() = default;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    int state() const { return state_; }
    GhostSystem* cat_layer() const { return cats; }

private:
    bool init();
    void init_UI();
    void show_game_help();
    void frame(float dt);
    void check_end();
    void create_ghost(float dt);
    void update_UI();
    void game_over();
    void starAnimation();
    void funCallback(Node* last);
    void nc_commit_game_707(const Value& record);

    Weak<GhostSystem> cats;
    int state_ = Waiting;
    float spawn_clock = 0;
    int best_score = 0;
    games::ScorePanel labels;
};

}  // namespace vardel
