/*
 * Runs one play of a tapping game as a small state machine stepped by a frame timer. A first tap
 * asks for the start, the letters play, and then cats are spawned and tapped until the fifth is
 * lost; the score is reported, and the reply opens the result panel. GhostSystem holds the cats,
 * the score and the lost count, while GameJingli holds the state and copies those counts to the
 * labels once a frame. A tap strikes a cat at once, but the start and the end are acted on in the
 * frame step.
 */
#include "scenes/company/games/GameJingli.h"

#include <cmath>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "engine/Random.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

using company::H;
using company::W;

constexpr auto kFlying = "res/pic/game/sleep/sj_cat_flew.png";
constexpr auto kCaught = "res/pic/game/sleep/sj_cat_catched.png";
constexpr auto kFrame = "frame";
// Runs from depth 4 down to 1, as _create_ghost sets them, so where cats overlap the higher one
// gets the tap first. Change the two together.
constexpr GHOSTTYPE kTapOrder[] = {GHOSTTYPE::Big, GHOSTTYPE::Fading, GHOSTTYPE::Plain, GHOSTTYPE::Swift};

}  // namespace

Ref<GhostSystem> GhostSystem::create() {
    auto layer = make<GhostSystem>();
    // The layer's first four draws of a kind are made and thrown away.
    for (int i = 0; i < 4; ++i) rand_ghosttype();
    return layer;
}

// Cuts one draw into bands: for an even draw Big gets 10 per cent, Plain 50, Swift 28 and Fading
// the remaining 12. A draw of 0.7 fails the first two tests and gives Swift; the tests must stay
// in rising order.
GHOSTTYPE GhostSystem::rand_ghosttype() {
    const float u = random_unit();
    if (u < 0.1f) return GHOSTTYPE::Big;
    if (u < 0.6f) return GHOSTTYPE::Plain;
    if (u < 0.88f) return GHOSTTYPE::Swift;
    return GHOSTTYPE::Fading;
}

Ghost GhostSystem::_create_ghost(GHOSTTYPE kind) {
    switch (kind) {
        case GHOSTTYPE::Swift:
            return {.kind = kind, .speed = 2.0f, .scale = 0.4f, .hit_points = 1, .depth = 1, .points = 2};
        case GHOSTTYPE::Plain:
            return {.kind = kind, .speed = 0.8f, .scale = 0.8f, .hit_points = 1, .depth = 2, .points = 1};
        case GHOSTTYPE::Fading:
            return {.kind = kind, .speed = 0.8f, .scale = 0.8f, .hit_points = 1, .depth = 3, .points = 5};
        case GHOSTTYPE::Big:
            return {.kind = kind, .speed = 0.2f, .scale = 1.6f, .hit_points = 2, .depth = 4, .points = 3};
    }
    return {};
}

Ref<Sprite> GhostSystem::create_ghost_sprite(const Ghost& ghost) {
    auto sprite = Sprite::create(kFlying);
    sprite->set_position({-200, -200});
    sprite->set_scale(ghost.scale);
    add(sprite, ghost.depth);
    return sprite;
}

void GhostSystem::create_ghost() {
    const Ghost ghost = _create_ghost(rand_ghosttype());
    auto sprite = create_ghost_sprite(ghost);
    if (ghost.kind == GHOSTTYPE::Fading) {
        std::vector<Action> fading;
        // A round takes 2.8 s, so two last 5.6 s and outlive the 4 s flight that speed 1 gives
        // below.
        for (int i = 0; i < 2; ++i) {
            fading.push_back(act::delay(0.8f));
            fading.push_back(act::fade_out(0.6f));
            fading.push_back(act::delay(0.8f));
            fading.push_back(act::fade_in(0.6f));
        }
        sprite->run(act::sequence(std::move(fading)));
        random_ghost_route(*sprite, 1);
    } else {
        random_ghost_route(*sprite, ghost.speed);
    }
    // Entry i of both lists is the same cat, so they must grow and shrink together.
    ghosts.push_back(ghost);
    sprites.push_back(sprite);
}

Sprite* GhostSystem::place_ghost(GHOSTTYPE kind, Vec2 at) {
    const Ghost ghost = _create_ghost(kind);
    auto sprite = create_ghost_sprite(ghost);
    sprite->set_position(at);
    ghosts.push_back(ghost);
    sprites.push_back(sprite);
    return sprite.get();
}

// The curve's ends lie 30 per cent of the width beyond the screen, and its heights between 10 and
// 80 per cent. The escape call follows the curve in one sequence, so stopping the sprite's
// actions, as hit_ghost does, keeps a caught cat from counting as lost. A Swift flight lasts 4 / 2
// = 2 s, a Big one 4 / 0.2 = 20 s.
void GhostSystem::random_ghost_route(Sprite& sprite, float speed) {
    const float w = W(), h = H();
    auto height = [h] { return h * (0.1f + 0.7f * random_unit()); };
    const float ya = height(), yb = height(), yc = height(), yd = height();
    const Vec2 a{-0.3f * w, ya}, b{0.33f * w, yb}, c{0.66f * w, yc}, d{1.3f * w, yd};
    const bool from_left = random_unit() < 0.5f;
    sprite.set_visible(false);
    sprite.set_flipped_x(from_left);
    sprite.set_position(from_left ? a : d);
    sprite.set_visible(true);
    const Action curve =
        from_left ? act::bezier_to(kFlight / speed, b, c, d) : act::bezier_to(kFlight / speed, c, b, a);
    sprite.run(act::sequence({curve, act::call([this] { on_ghost_escape(); })}));
}

void GhostSystem::on_ghost_escape() {
    setLostCount(getLostCount() + 1);
}

// Tries the newest cat of a kind first. A false from hit_ghost, for a cat too faded, lets the tap
// pass to the cats after it; a true must end both loops, because the catch may have erased an
// entry and one tap strikes one cat.
void GhostSystem::on_hit(Vec2 point) {
    for (GHOSTTYPE kind : kTapOrder) {
        for (int i = static_cast<int>(ghosts.size()) - 1; i >= 0; --i) {
            if (ghosts[i].kind != kind) continue;
            Sprite& sprite = *sprites[i];
            if (!sprite.bounds().contains(point)) continue;
            if (hit_ghost(i, ghosts[i], sprite)) return;
        }
    }
}

void GhostSystem::purge_after_dyinganimation(Node* node) {
    if (node) node->remove();
}

bool GhostSystem::hit_ghost(int index, Ghost& ghost, Sprite& sprite) {
    if (ghost.kind == GHOSTTYPE::Fading && sprite.opacity() < kCaughtOpacity) return false;
    // Big starts with 2: the first tap leaves 1 and blinks, the second leaves 0 and goes on to the
    // catch.
    if (--ghost.hit_points > 0) {
        sprite.run(act::blink(0.1f, 1));
        return true;
    }
    AudioManager::Inst()->wrong_effect();
    auto caught = Sprite::create(kCaught);
    caught->set_flipped_x(sprite.is_flipped_x());
    caught->set_scale(sprite.scale());
    caught->set_position(sprite.position());
    Node* shown = add(caught, ghost.depth);
    shown->run(act::sequence({act::fade_out(0.5f), act::call([shown] { purge_after_dyinganimation(shown); })}));
    setTotal_score(getTotal_score() + ghost.points);
    // Keeps the sprite alive past the erase for the calls below. `ghost` refers into the list, so
    // its depth and points are read before this.
    const Ref<Sprite> held = sprites[index];
    ghosts.erase(ghosts.begin() + index);
    sprites.erase(sprites.begin() + index);
    held->stop_actions();
    held->remove();
    return true;
}

Ref<GameJingli> GameJingli::create() {
    auto layer = make<GameJingli>();
    if (!layer->init()) return {};
    return layer;
}

bool GameJingli::init() {
    state_ = Waiting;
    spawn_clock = 0;
    add_at(Sprite::create("res/pic/game/sleep/sj_bg_sleep.png"), {0.5f * W(), 0.5f * H()}, 0);
    return true;
}

void GameJingli::on_enter() {
    Layer::on_enter();
    observe(reply_name(707), [this](const Value& record) { nc_commit_game_707(record); });
    if (!cats) {
        init_UI();
        show_game_help();
        cats = add(GhostSystem::create(), 0);
    }
    set_touch_enabled(true);
    set_swallows_touches(true);
    every(0, kFrame, [this](float dt) { frame(dt); });
}

void GameJingli::on_exit() {
    cancel_timers();
    Layer::on_exit();
}

void GameJingli::init_UI() {
    best_score = games::best_score(kGame);
    labels = games::add_score_panel(*this, 1, best_score);
}

void GameJingli::show_game_help() {
    games::add_guide(*this, "res/pic/game/sleep/sj_yd_sleep.png");
}

bool GameJingli::on_touch_began(const Touch& touch) {
    if (state_ == Waiting) {
        state_ = StartRequested;
    } else if (state_ == Running) {
        cats->on_hit(cats->to_local(touch.location));
    }
    return true;
}

void GameJingli::frame(float dt) {
    // Runs before the switch, so the frame that finds the fifth loss also writes the final figures
    // and stops the timer, and game_over runs once.
    check_end();
    switch (state_) {
        case StartRequested:
            state_ = Starting;
            starAnimation();
            break;
        case Running:
            create_ghost(dt);
            update_UI();
            break;
        case Ended:
            update_UI();
            game_over();
            break;
        default:
            break;
    }
}

void GameJingli::check_end() {
    if (state_ == Running && cats->getLostCount() > 4) state_ = Ended;
}

void GameJingli::create_ghost(float dt) {
    const int n = static_cast<int>(std::floor(2 * random_unit()));
    spawn_clock += dt;
    if (spawn_clock < kSpawnEvery) return;
    for (int i = 0; i <= n; ++i) cats->create_ghost();
    // Starts again from 0, so time beyond 0.8 s is dropped rather than carried over.
    spawn_clock = 0;
}

void GameJingli::update_UI() {
    labels.score->set_text(fmt::format("{}", cats->getTotal_score()));
    labels.misses->set_text(games::misses_text(cats->getLostCount()));
}

void GameJingli::starAnimation() {
    games::play_start_letters(*this, [this](Node* last) { funCallback(last); });
}

void GameJingli::funCallback(Node* last) {
    games::clear_start(*this, last);
    // Set here alone, so no cat is spawned before the letters are gone.
    state_ = Running;
}

void GameJingli::game_over() {
    // The frame step stops with the timers; cats still flying finish uncounted.
    cancel_timers();
    games::commit_score(*this, kGame, cats->getTotal_score());
}

void GameJingli::nc_commit_game_707(const Value& record) {
    games::show_result(*this, kGame, cats->getTotal_score(), best_score, record);
}

}  // namespace vardel
