/*
 * Supplies the parts a mini-game shares with others: the score panel, the guide picture, the start
 * letters, and the sending and showing of the final score. A game adds the panel and guide, plays
 * the letters and calls clear_start when they end. At the end commit_score puts up the wait
 * overlay and sends the score, and show_result takes the overlay down and opens the result panel.
 * The guide is found again by its tag, so the layer needs no handle to it.
 */
#include "scenes/company/games/GameFrame.h"

#include <fmt/core.h>

#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/HomeComp.h"
#include "data/Records.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/games/GameCheckoutPanel.h"
#include "scenes/company/house/HomeLayer.h"

namespace vardel::games {
namespace {

using company::H;
using company::ui_font;
using company::W;

struct Letter {
    const char* picture;
    Vec2 start;    // of W and H
    float gather;  // of W
    Vec2 jump1;    // x of W, height in points
    int jumps1;
    Vec2 jump2;
    int jumps2;
};

constexpr int kScoreCommand = 707;
constexpr Letter kLetters[] = {
    {"res/pic/game/color/a_star_s.png", {0.3f, 0.85f}, 0.4f, {0.3f, 80}, 1, {0.2f, 40}, 2},
    {"res/pic/game/color/a_star_t.png", {0.4f, 0.9f}, 0.45f, {0.4f, 90}, 2, {0.35f, 50}, 1},
    {"res/pic/game/color/a_star_a.png", {0.5f, 0.85f}, 0.5f, {0.5f, 90}, 2, {0.5f, 50}, 1},
    {"res/pic/game/color/a_star_r.png", {0.6f, 0.9f}, 0.55f, {0.6f, 80}, 1, {0.65f, 40}, 2},
    {"res/pic/game/color/a_star_t.png", {0.7f, 0.85f}, 0.6f, {0.7f, 80}, 1, {0.8f, 40}, 2},
};

}  // namespace

ScorePanel add_score_panel(Node& layer, int depth, int best, ScorePlaces places) {
    auto panel = Sprite::create("res/pic/game/color/color_scorepanel.png");
    ScorePanel labels;
    labels.misses = panel->add_at(Label::create(misses_text(0), ui_font(30), kWhite), panel->at(0.2f, 0.27f), 20);
    labels.score =
        panel->add_at(Label::create("0", ui_font(25), kWhite), panel->at(places.score.x, places.score.y), 20);
    // The best score is written once here; the returned labels let the game rewrite its numbers as
    // it goes.
    labels.best = panel->add_at(Label::create(fmt::format("{}", best), ui_font(25), kWhite),
                                panel->at(places.best.x, places.best.y), 20);
    layer.add_at(panel, {0.5f * W(), 0.85f * H()}, depth);
    return labels;
}

void add_guide(Node& layer, const std::string& picture) {
    auto guide = Sprite::create(picture);
    // A child's y counts from the guide's bottom edge, so -40 puts the centre of this picture 40
    // points below it.
    guide->add_at(Sprite::create("res/pic/game/color/guide_kuang2.png"), {guide->width() / 2, -40}, 3);
    layer.add_at(guide, {0.5f * W(), 0.52f * H()}, kGuideDepth, kGuideTag);
}

bool has_guide(Node& layer) {
    return layer.child<Node>(kGuideTag) != nullptr;
}

void play_start_letters(Node& layer, std::function<void(Node* last)> done) {
    auto* letters = layer.add(Sprite::create(), kLettersDepth, kLettersTag);
    const float y = 0.75f * H();
    for (int i = 0; i < 5; ++i) {
        const Letter& letter = kLetters[i];
        auto sprite = Sprite::create(letter.picture);
        sprite->set_scale(0.3f);
        sprite->set_position({letter.start.x * W(), letter.start.y * H()});
        std::vector<Action> steps = {
            act::together({act::move_to(0.2f, {letter.start.x * W(), y}), act::scale_to(0.2f, 1)}),
            act::delay(0.2f),
            act::move_to(0.1f, {letter.gather * W(), y}),
            act::delay(0.1f),
            act::jump_to(0.1f, {letter.jump1.x * W(), y}, letter.jump1.y, letter.jumps1),
            act::jump_to(0.2f, {letter.jump2.x * W(), y}, letter.jump2.y, letter.jumps2),
            act::fade_out(1.0f),
        };
        Node* shown = letters->add(sprite, i == 1 || i == 2 ? 1 : 0);
        // The steps last 1.9 seconds for every letter (0.2 + 0.2 + 0.1 + 0.1 + 0.1 + 0.2 + 1.0),
        // so the last one can report for all five. It passes itself on, so that clear_start can
        // remove it.
        if (i == 4) steps.push_back(act::call([shown, done] { done(shown); }));
        shown->run(act::sequence(std::move(steps)));
    }
}

void clear_start(Node& layer, Node* last) {
    if (last && last->parent()) last->remove();
    // From here on has_guide answers false.
    layer.remove_child(kGuideTag);
}

int best_score(const std::string& game) {
    return records::reply_int(DataManager::Inst()->getHome()->getScores()[game]);
}

std::string misses_text(int misses) {
    return fmt::format("{}/{}", misses, kMostMisses);
}

void commit_score(Node& layer, const std::string& game, int score) {
    // Only the score's own failure leaves the game; a refused task report belongs to the result panel.
    layer.observe(notify::kRequestGaveUp, [](const Value& cid) {
        // A notice without a command number counts as the score's own failure.
        if (!cid.is_null() && cid.as_int() != kScoreCommand) return;
        DataManager& store = *DataManager::Inst();
        // These are the flags the result panel checks when it closes, so a failed score leads a
        // task's game to the task hub and a free game to the house.
        if (store.getTaskGameBool2() || store.getTaskGameBool3() || store.getTaskGameBool5()) {
            company::open_task_hub(false);
        } else {
            stage().replace_scene(HomeLayer::scene(), company::kFade);
        }
    });
    // The overlay goes up before the request leaves, and show_result takes it down when the reply
    // comes.
    company::show_wait();
    NetManager::Inst()->commit_game_707(game, score);
}

void show_result(Node& layer, const std::string& game, int score, int best, const Value& record) {
    company::end_wait();
    // The panel goes on the scene, beside the game rather than inside it; a layer that is in no
    // scene holds the panel itself.
    Node* parent = layer.scene();
    GameCheckoutPanel::show(parent ? parent : &layer, game, score, best, record);
}

}  // namespace vardel::games
