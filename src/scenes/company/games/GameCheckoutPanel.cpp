#include "scenes/company/games/GameCheckoutPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/PlayerComp.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/house/HomeLayer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kPanel = "pic/panel/game_checkout/";
constexpr auto kDigits = "pic/baseScene/base_number.png";
constexpr Size kDigit{14, 20};
constexpr Color kLabelColor{223, 154, 154};
// The extra-mission types that the task hub knows the three games by.
constexpr int kCatsType = 2, kColoursType = 3, kRubbishType = 5;
constexpr int kReportCommand = 605;

std::string picture(const char* name) {
    return std::string(kPanel) + name;
}

Ref<AtlasLabel> number(int value) {
    return AtlasLabel::create(fmt::format("{}", value), kDigits, kDigit);
}

// A label with its number 70 points to its right.
void add_counted(Node& panel, const char* text, Vec2 at, int value) {
    panel.add_at(Label::create(text, ui_font(28), kLabelColor), at);
    auto shown = number(value);
    shown->set_scale(1.2f);
    panel.add_anchored(shown, {0, 0.5f}, {at.x + 70, at.y});
}

}  // namespace

void GameCheckoutPanel::show(Node* parent, const std::string& game, int score, int best, const Value& record) {
    if (!parent) return;
    if (auto shown = createWithScore(game, score, best, record)) parent->add(shown);
}

Ref<GameCheckoutPanel> GameCheckoutPanel::createWithScore(const std::string& game, int score, int best,
                                                          const Value& record) {
    auto panel = make<GameCheckoutPanel>();
    if (!panel->initWithScore(game, score, best, record)) return {};
    return panel;
}

std::string GameCheckoutPanel::title_for(int score, int best, int record_score) {
    if (score <= best) return "通 關";
    return score >= record_score ? "人生巔峰" : "超越自己";
}

float GameCheckoutPanel::fill_for(int score, int record_score) {
    if (record_score <= 0) return 0;
    return static_cast<float>(score) / static_cast<float>(record_score);
}

// The game id is taken and not shown: the panel looks the same for the three games.
bool GameCheckoutPanel::initWithScore(const std::string&, int score, int best, const Value& record) {
    score_ = score;
    backCount = 0;
    animDone = false;
    const bool has_record = record.is_dict() && record.size() > 0;
    // The record score is an integer; a text there is no score.
    const int record_score = has_record ? records::reply_int(record["score"]) : 0;

    auto sprite = Sprite::create(picture("panel2.png"));
    sprite->set_visible(false);
    panel = add_at(sprite, {W() / 2, 0.68f * H()});
    const float w = sprite->width(), h = sprite->height();
    const Vec2 plate_at{0.5f * w, h + 10};
    sprite->add_at(Sprite::create(picture("title_plate2.png")), plate_at);
    const std::string title = title_for(score, best, record_score);
    sprite->add_at(Label::create(title, ui_font(title == "通 關" ? 42 : 40), {161, 105, 108}),
                   {plate_at.x, plate_at.y + 3});
    if (has_record) {
        // The name is a text; a value of another type shows no name.
        sprite->add_at(Label::create(records::reply_text(record["name"]), ui_font(28), {255, 129, 129}),
                       sprite->at(0.48f, 0.72f));
        add_counted(*sprite, "最高得分：", sprite->at(0.45f, 0.65f), record_score);
    }
    add_counted(*sprite, "最高得分：", sprite->at(0.45f, 0.365f), best);
    add_counted(*sprite, "當前得分：", sprite->at(0.45f, 0.29f), score);

    auto frame = Sprite::create(picture("bar_bottom.png"));
    const Vec2 frame_at = sprite->at(0.5f, 0.14f);
    auto* bar_frame = sprite->add_at(frame, frame_at);
    const float bw = frame->width(), bh = frame->height();
    // Without a record there is nothing to measure by, so the bar stays empty.
    const float r = fill_for(score, record_score);
    auto bar = ProgressBar::create(picture("bar.png"));
    bar->set_percent(0);
    auto* shown_bar = bar_frame->add_anchored(bar, {0, 0.5f}, {0, 0.5f * bh});
    auto* light = bar_frame->add_at(Sprite::create(picture("light.png")), {0, 0.5f * bh});
    if (has_record) {
        shown_bar->add_anchored(number(record_score), {0.8f, 0.5f}, {bw, 1.7f * bh});
        shown_bar->add_anchored(number(score), {0.8f, 0.5f}, {r * bw, -0.7f * bh});
    }
    sprite->add_at(Sprite::create(picture("bar_covering.png")), frame_at);

    // The bar shows no more than full, and a score past the record fills it sooner.
    shown_bar->run(act::progress_from_to(kBarTime, 0, 100 * r));
    light->run(act::sequence(
        {act::move_by(kBarTime, {r * bw, 0}), act::delay(1.0f), act::call([this] { on_anim_finish(); })}));
    return true;
}

void GameCheckoutPanel::on_enter() {
    Layer::on_enter();
    observe(reply_name(kReportCommand), [this] { _605CallBack(); });
    set_touch_enabled(true);
    set_swallows_touches(true);
    do_enter();
    // Until the key is armed, a press stops here rather than reaching the screen below.
    set_holds_back(true);
    after(0.8f, &GameCheckoutPanel::keyBackStatus);
}

void GameCheckoutPanel::on_exit() {
    cancel_timers();
    Layer::on_exit();
}

void GameCheckoutPanel::do_enter() {
    panel->set_scale(0.1f);
    panel->set_visible(true);
    panel->run(
        act::ease(Ease::SineIn,
                  act::sequence({act::together({act::move_to(0.2f, {W() / 2, 0.45f * H()}), act::scale_to(0.2f, 1.1f)}),
                                 act::together({act::move_to(0.2f, {W() / 2, H() / 2}), act::scale_to(0.2f, 1)})})));
}

void GameCheckoutPanel::on_anim_finish() {
    animDone = true;
}

void GameCheckoutPanel::keyBackStatus(float) {
    set_back_armed(true);
}

bool GameCheckoutPanel::on_touch_began(const Touch& touch) {
    if (animDone && !panel->contains(touch.location)) remove();
    return true;
}

void GameCheckoutPanel::on_back() {
    ++backCount;
    log_info("===== GameCheckoutPanel  children_num: {}", backCount);
    if (backCount <= 1) {
        remove();
    } else {
        backCount = 0;
    }
}

void GameCheckoutPanel::remove() {
    AudioManager::Inst()->goback_effect();
    DataManager& store = *DataManager::Inst();
    const bool cats = store.getTaskGameBool2(), colours = store.getTaskGameBool3(), rubbish = store.getTaskGameBool5();
    if (!cats && !colours && !rubbish) {
        backCount = 0;
        stage().replace_scene(HomeLayer::scene(), company::kFade);
        return;
    }
    const int type = cats ? kCatsType : colours ? kColoursType : kRubbishType;
    // The wait overlay keeps every tap and back press from the panel until the reply; a refused report takes the
    // overlay away and leaves the panel, so that the next close reports the task again.
    company::show_wait();
    NetManager::Inst()->commit_extra_mission_605(store.getTaskTempID(), type, score_);
}

// The task-game flags stay as they are: only the next task dialogue clears them.
void GameCheckoutPanel::_605CallBack() {
    company::end_wait();
    DataManager::Inst()->setTaskPhase(DataManager::Inst()->getPlayer()->phase);
    company::open_task_hub(false);
}

}  // namespace vardel
