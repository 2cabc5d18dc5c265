/*
 * Runs one play of a catching game by chained timers: touch opens a second after the layer is
 * made, the first tap starts the letters, and after them one timer spawns pieces while another
 * steps the frame. The step tests the pieces in `items` against the box first and then against the
 * bottom, so a piece caught in a frame is gone before misses are counted. The fifth miss stops the
 * timers and reports the score, and the reply opens the result panel.
 */
#include "scenes/company/games/LiveAiXin.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "engine/Random.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

using company::H;
using company::W;

constexpr auto kSpawnTimer = "spawn";
constexpr auto kStep = "step";
constexpr int kSquashTag = 7;
constexpr int kPieceDepth = 10;
constexpr float kFirstSpawn = 0.2f;

}  // namespace

Ref<Garbage> Garbage::create(int kind) {
    return make<Garbage>(kind);
}

// The result marks a piece as good or bad: checkForCollision and check_misses compare it with 1,
// and the score then moves by one point either way.
Garbage::Garbage(int kind)
    : Sprite(pictures().picture(fmt::format("res/pic/game/laji/zjw_big_{}.png", kind))),
      result(kind == kBadKind ? -3 : 1) {}

Ref<LiveAiXin> LiveAiXin::create() {
    auto layer = make<LiveAiXin>();
    if (!layer->init()) return {};
    return layer;
}

bool LiveAiXin::init() {
    best_score = games::best_score(kGame);
    setupView();
    set_swallows_touches(true);
    set_touch_enabled(false);
    after(1.0f, &LiveAiXin::openTouch);
    return true;
}

void LiveAiXin::setupView() {
    add_at(Sprite::create("res/pic/game/laji/zjw_bg.png"), {0.5f * W(), 0.5f * H()}, -2);
    auto sprite = Sprite::create("res/pic/game/laji/zjw_xiangzi1.png");
    box = add_at(sprite, {0.5f * W() - 214, 0.1f * H()}, 0);
    // A child of the box, so the catch point it marks moves with the box.
    box_opening = sprite->add_at(Sprite::create("res/pic/game/laji/zjw_xiangzi.png"), {100, 85}, 0);
    hit_sprite = sprite->add_at(Sprite::create(), sprite->middle(), 0);
    hit_animation = AppUtil::animationWithPics("res/pic/game/laji/zjw_xiangzi%d.png", 3, 2, 0.8f);
    labels = games::add_score_panel(*this, 15, best_score, {.score = {0.85f, 0.28f}, .best = {0.85f, 0.7f}});
    games::add_guide(*this, "res/pic/game/laji/games_yd_housework.png");
}

void LiveAiXin::on_enter() {
    Layer::on_enter();
    observe(reply_name(707), [this](const Value& record) { nc_commit_game_707(record); });
}

void LiveAiXin::on_exit() {
    cancel_timers();
    set_touch_enabled(false);
    set_tilt_enabled(false);
    Layer::on_exit();
}

void LiveAiXin::openTouch(float) {
    set_touch_enabled(true);
    set_tilt_enabled(true);
}

bool LiveAiXin::on_touch_began(const Touch&) {
    if (!start_requested && games::has_guide(*this)) {
        // Keeps a second tap from starting the letters twice, as the guide stays until they are
        // done.
        start_requested = true;
        after(0.5f, &LiveAiXin::starAnimation);
    }
    return true;
}

void LiveAiXin::on_touch_moved(const Touch& touch) {
    if (frozen) return;
    box->set_x(touch.location.x);
}

void LiveAiXin::on_tilt(Vec2 gravity) {
    if (frozen) return;
    setplayerPositionX(gravity.x * kTiltFactor);
}

void LiveAiXin::setplayerPositionX(float dx) {
    // This also cuts a running squash short; the box then keeps its shape of that moment and squashes no more.
    box->stop_actions();
    const float half = box->width() / 2;
    const float target = std::clamp(box->x() + dx, half, W() - half);
    // Moves when the target lies strictly between the limits, so a step that would reach an edge
    // is not taken. With W 640, a box 200 wide at 520 moves for dx 15, to 535, but not for dx 30,
    // which is clamped to 540.
    if (target > half && target < W() - half) box->run(act::move_by(0.1f, {dx, 0}));
}

void LiveAiXin::starAnimation(float) {
    games::play_start_letters(*this, [this](Node* last) { funCallback(last); });
}

void LiveAiXin::funCallback(Node* last) {
    games::clear_start(*this, last);
    after(1.0f, &LiveAiXin::schedules);
}

void LiveAiXin::schedules(float) {
    after(kFirstSpawn, kSpawnTimer, [this] { crecteGarbage(); });
    every(0, kStep, [this](float dt) { step(dt); });
}

float LiveAiXin::next_fall_time(float fall, int score) {
    if (score >= 0 && score <= 2) return 1.5f;
    if (score == 3) return fall - 0.2f;
    if (score % 20 != 0) return fall;
    if (score >= 4 && score <= 118) return fall - 0.1f;
    return fall <= 0.5f ? 0.5f : fall - 0.05f;
}

void LiveAiXin::crecteGarbage(float) {
    cancel(kSpawnTimer);
    after(std::floor(random_unit() + 0.6f), kSpawnTimer, [this] { crecteGarbage(); });
    // Digits 0 to 7 give kinds 1 to 8, while 8 and 9 wrap round to 1 and 2. For an even draw those
    // two come in 20 per cent of cases each, and the bad kind in 10.
    const int kind = static_cast<int>(std::floor(random_unit() * 10)) % 8 + 1;
    auto piece = Garbage::create(kind);
    const float x = random_unit() * (2 * W() / 3) + W() / 10;
    piece->set_position({x, H() + piece->height()});
    // The rule is applied when the score has changed, not for every piece; otherwise a score
    // resting at 20 would take off 0.1 with each new piece.
    if (score_ != last_ruled_score) {
        last_ruled_score = score_;
        base_fall_time = next_fall_time(base_fall_time, score_);
    }
    piece->run(act::move_to(base_fall_time + random_unit() * fall_spread + 1, {x, -piece->height()}));
    items.push_back(piece);
    add(piece, kPieceDepth);
}

Garbage* LiveAiXin::drop(int kind, Vec2 at) {
    auto piece = Garbage::create(kind);
    piece->set_position(at);
    items.push_back(piece);
    return add(piece, kPieceDepth);
}

void LiveAiXin::step(float) {
    checkForCollision();
    check_misses();
}

void LiveAiXin::checkForCollision() {
    if (items.empty()) return;
    const float radius = items.front()->height() / 2 + box_opening->width() / 2;
    const Vec2 catch_point = to_local(box_opening->parent()->to_stage(box_opening->position()));
    // A copy, because removeGarbage erases from `items` inside the loop; its references also keep
    // the pieces alive until the loop ends.
    const std::vector<Ref<Garbage>> listed = items;
    for (const Ref<Garbage>& piece : listed) {
        const Vec2 d = piece->position() - catch_point;
        if (std::sqrt(d.x * d.x + d.y * d.y) > radius) continue;
        if (piece->getResult() == 1) {
            AudioManager::Inst()->right_effect();
            if (squash_ready) after(0, "squash", [this] { runAnimate(); });
            ++score_;
        } else {
            AudioManager::Inst()->wrong_effect();
            hit_sprite->stop_actions();
            hit_sprite->run(act::animate(hit_animation));
            score_ = std::max(0, score_ - 1);
            frozen = true;
            set_tilt_enabled(false);
            after(kStun, &LiveAiXin::resume);
        }
        labels.score->set_text(fmt::format("{}", score_));
        removeGarbage(piece.get());
    }
}

void LiveAiXin::check_misses() {
    if (ended) return;
    for (const Ref<Garbage>& piece : items) {
        if (piece->getResult() != 1 || piece->y() >= -piece->width() / 2) continue;
        ++misses_;
        if (misses_ >= games::kMostMisses) {
            misses_ = games::kMostMisses;
            labels.misses->set_text(games::misses_text(misses_));
            removeGarbage(piece.get());
            gameOver();
            return;
        }
        labels.misses->set_text(games::misses_text(misses_));
        removeGarbage(piece.get());
        // The erase has spoilt the loop's iterators, so a second miss waits for the next frame.
        return;
    }
}

void LiveAiXin::removeGarbage(Garbage* piece) {
    piece->stop_actions();
    piece->remove();
    std::erase_if(items, [piece](const Ref<Garbage>& listed) { return listed.get() == piece; });
}

// The squash: the box closes on the catch, opens again, and may then squash once more.
void LiveAiXin::runAnimate() {
    // Blocks another squash until openRun, 0.1 + 0.06 = 0.16 s later.
    squash_ready = false;
    box->run(act::sequence({act::scale_to(0.1f, 1.1f, 0.7f), act::call([this] { closeRun(); })}), kSquashTag);
}

void LiveAiXin::closeRun() {
    box->run(act::sequence({act::scale_to(0.06f, 1, 1), act::call([this] { openRun(); })}), kSquashTag);
}

void LiveAiXin::openRun() {
    squash_ready = true;
}

void LiveAiXin::resume(float) {
    frozen = false;
    set_tilt_enabled(true);
}

void LiveAiXin::gameOver() {
    ended = true;
    // Stops the spawning, the frame step and a resume still due, so pieces in the air are no
    // longer judged and a stunned box stays frozen.
    cancel_timers();
    games::commit_score(*this, kGame, score_);
}

void LiveAiXin::nc_commit_game_707(const Value& record) {
    games::show_result(*this, kGame, score_, best_score, record);
}

}  // namespace vardel
