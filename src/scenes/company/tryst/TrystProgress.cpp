/*
 * Counts a running date down and then hands over its gift. The bar works out the time left from
 * the clock once a second, moves its fill and heart, and at zero enables a blinking gift box. A
 * tap on the box sends request 625; the reply opens the reward panel on the scene and the bar
 * removes itself. The panel is a chain of actions: the box flies in, random pictures pass, the won
 * one stays and its amount appears. Closing the panel posts the notification for the reward's
 * flight, if its kind has one.
 */
#include "scenes/company/tryst/TrystProgress.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kBlinkTimer = "blink";
constexpr auto kUpdateTimer = "update";

int now() {
    return DataManager::Inst()->cur_timestamp();
}

}  // namespace

Ref<TrystProgress> TrystProgress::create(int seconds_span, int left_time) {
    auto bar = make<TrystProgress>();
    if (!bar->init(seconds_span, left_time)) return {};
    return bar;
}

// Minutes run past 59 instead of turning into hours: 3725 seconds give "62:05".
std::string TrystProgress::time_text(int seconds) {
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

bool TrystProgress::init(int span, int left) {
    span_ = span;
    left_ = left;
    // The start is kept as a timestamp and the time left is derived from it, so a late or skipped
    // tick cannot make the countdown drift.
    start_ = now();
    background = add_at(Sprite::create("pic/tryst/tryst_progress.png"), {-40, 0});
    contentSize = background->size();
    const Vec2 bar_at{contentSize.width / 2 - 34, contentSize.height / 2 + 1.6f};
    barWidth = background->add_at(Sprite::create("pic/tryst/tryst_progress_bar1.png"), bar_at)->width();
    progress = background->add_at(ProgressBar::create("pic/tryst/tryst_progress_bar2.png"), bar_at);
    progress->set_percent(0);
    time = background->add_at(Label::create("00:00", ui_font(22), {251, 104, 149}), {contentSize.width - 44, bar_at.y});
    heart =
        background->add_anchored(Sprite::create("pic/tryst/tryst_progress_heart.png"), {0.35f, 0.5f}, {0, bar_at.y});

    auto selected = Sprite::create("pic/tryst/tryst_reward_box2.png");
    auto halo = Node::create();
    halo->add(Sprite::create("pic/tryst/tryst_box_halo.png"));
    for (int star = 1; star <= 3; ++star) {
        halo->add_at(Sprite::create(fmt::format("pic/tryst/tryst_star_{}.png", star)), {0, 25});
    }
    // The halo and its stars are children of the selected look, so switching the button's
    // selection is enough to show or hide the glow.
    glow = selected->add_at(halo, selected->middle(), -1);
    auto button = Button::with_looks(Sprite::create("pic/tryst/tryst_reward_box.png"), selected, {},
                                     [this] { onOpenRewardBox(); });
    // The box cannot be tapped until updateProgress() finds the time run out.
    button->set_enabled(false);
    box = button.get();
    add_at(Menu::at_origin({button}), {260, 20}, 10);
    return true;
}

void TrystProgress::on_enter() {
    Node::on_enter();
    observe(reply_name(625), [this](const Value& reward) { after_receive_tryst_reward_625(reward); });
    // The first update comes before the timer starts. A date that is already over becomes due
    // here, and then no countdown timer is needed.
    updateProgress();
    if (!due) every(1.0f, kUpdateTimer, [this] { updateProgress(); });
}

void TrystProgress::on_exit() {
    cancel_timers();
    Node::on_exit();
}

// Takes the elapsed seconds off the time left at creation. With 90 left and 30 gone, t is 60 and
// "01:00" is shown.
void TrystProgress::updateProgress() {
    const int t = left_ - (now() - start_);
    if (t > 0) {
        time->set_text(time_text(t));
    } else if (!due) {
        time->set_text("00:00");
        // This branch runs once, as due is set here and not cleared again; without that flag a
        // later call would start the blinking anew.
        cancel(kUpdateTimer);
        due = true;
        box->set_enabled(true);
        showBoxAnimation();
    }
    // A span of zero would divide by zero, so the bar then stays where it is. Past the end t is
    // negative, and the cap holds the bar at full: a span of 600 with t at -30 gives 1.05, cut to
    // 1.
    if (span_ > 0) {
        const float r = std::min(1.0f, static_cast<float>(span_ - t) / static_cast<float>(span_));
        progress->set_percent(r * 100);
        heart->set_x(r * barWidth);
    }
}

// The first switch happens at once, since the timer makes its own only after kBlink seconds.
void TrystProgress::showBoxAnimation() {
    openBox();
    every(kBlink, kBlinkTimer, [this] { openBox(); });
}

void TrystProgress::openBox() {
    box->set_selected(!box->is_selected());
}

// The wait shown here ends in after_receive_tryst_reward_625(), which on_enter() registered for
// the reply.
void TrystProgress::onOpenRewardBox() {
    company::show_wait();
    AudioManager::Inst()->common_effect();
    NetManager::Inst()->receive_tryst_reward_625();
}

// The panel goes onto the scene and not onto this bar, so it outlives the bar. It must be shown
// before remove(), while this node still has a scene to ask for.
void TrystProgress::after_receive_tryst_reward_625(const Value& reward) {
    company::end_wait();
    cancel(kBlinkTimer);
    // The kind is a text and the amount an integer, as the reply sends them: anything else is no kind, or nothing won.
    TrystRewardPanel::show(Node::scene(), records::reply_text(reward["type"]), records::reply_int(reward["num"]));
    remove();
}

// The reward panel.

void TrystRewardPanel::show(Node* parent, const std::string& type, int amount) {
    if (!parent) return;
    if (auto panel = createWithReward(type, amount)) parent->add(panel, 0);
}

Ref<TrystRewardPanel> TrystRewardPanel::createWithReward(const std::string& type, int amount) {
    auto panel = make<TrystRewardPanel>();
    if (!panel->initWithReward(type, amount)) return {};
    return panel;
}

// Splits a draw into four equal quarters; a boundary belongs to the upper one, so 0.25 gives
// bucket 1.
int TrystRewardPanel::bucket_of(float r) {
    if (r < 0.25f) return 0;
    if (r < 0.5f) return 1;
    if (r < 0.75f) return 2;
    return 3;
}

// The two tables differ at each index, so a repeated draw can still change the picture: bucket 1
// after bucket 0 shows energy, and bucket 1 again shows a piece.
const char* TrystRewardPanel::spin_picture(int bucket, int last_bucket) {
    constexpr const char* kOther[] = {"pic/tryst/tryst_reward_coin.png", "pic/tryst/tryst_reward_energy.png",
                                      "pic/tryst/tryst_reward_piece.png", "pic/tryst/tryst_reward_diam.png"};
    constexpr const char* kSame[] = {"pic/tryst/tryst_reward_diam.png", "pic/tryst/tryst_reward_piece.png",
                                     "pic/tryst/tryst_reward_coin.png", "pic/tryst/tryst_reward_energy.png"};
    return bucket == last_bucket ? kSame[bucket] : kOther[bucket];
}

// Returns null for a kind it does not know; the caller has to check before making a sprite.
const char* TrystRewardPanel::reward_picture(const std::string& type) {
    if (type == "coin") return "pic/tryst/tryst_reward_coin.png";
    if (type == "energy") return "pic/tryst/tryst_reward_energy.png";
    if (type == "piece") return "pic/tryst/tryst_reward_piece.png";
    if (type == "diam") return "pic/tryst/tryst_reward_diam.png";
    return nullptr;
}

bool TrystRewardPanel::initWithReward(const std::string& type, int amount) {
    set_size({W(), H()});
    type_ = type;
    amount_ = amount;
    auto sprite = Sprite::create("pic/tryst/tryst_box_open.png");
    // Hidden until do_enter() has shrunk it, so the box is not seen at full size first.
    sprite->set_visible(false);
    box = add_at(sprite, {W() / 2, 0.75f * H()});
    boxSize = box->size();
    box->add_at(Sprite::create("pic/building/reward/light.png"), {boxSize.width / 2, 1.15f * boxSize.height});
    return true;
}

void TrystRewardPanel::on_enter() {
    Layer::on_enter();
    set_touch_enabled(true);
    set_swallows_touches(true);
    do_enter();
    // Until the key is armed, a press stops here rather than reaching the screen below.
    set_holds_back(true);
    after(0.8f, "back", [this] { set_back_armed(true); });
}

void TrystRewardPanel::on_exit() {
    cancel_timers();
    Layer::on_exit();
}

// The box overshoots to 1.1 below the middle and then settles at scale 1 in the centre. The spin
// starts between the two moves and runs on the panel, apart from the box's own action.
void TrystRewardPanel::do_enter() {
    box->set_scale(0.1f);
    box->set_visible(true);
    box->run(
        act::ease(Ease::SineIn,
                  act::sequence({act::together({act::move_to(0.2f, {W() / 2, 0.45f * H()}), act::scale_to(0.2f, 1.1f)}),
                                 act::call([this] { showReward(); }),
                                 act::together({act::move_to(0.2f, {W() / 2, H() / 2}), act::scale_to(0.2f, 1)})})));
}

// Builds one sequence of kSpins changes, kSpinStep apart: 20 times 0.1 puts the final choice two
// seconds after the start.
void TrystRewardPanel::showReward() {
    std::vector<Action> steps;
    for (int spin = 0; spin < kSpins; ++spin) {
        steps.push_back(act::call([this] { changeRewardDisplay(); }));
        steps.push_back(act::delay(kSpinStep));
    }
    steps.push_back(act::call([this] { chooseRewardDisplay(); }));
    run(act::sequence(std::move(steps)));
}

void TrystRewardPanel::changeRewardDisplay() {
    // The last picture goes first, or the pictures would pile up in the box. On the first spin
    // there is none yet.
    if (picture) picture->remove();
    const int bucket = bucket_of(random_unit());
    picture = box->add_at(Sprite::create(spin_picture(bucket, lastBucket)), {boxSize.width / 2, boxSize.height / 2}, 0);
    lastBucket = bucket;
}

void TrystRewardPanel::chooseRewardDisplay() {
    if (picture) picture->remove();
    const char* won = reward_picture(type_);
    if (!won) {
        // A reward of no known kind shows nothing and is never revealed; the back key closes the panel.
        log_warning("a date's reward of the unknown kind {}", type_);
        return;
    }
    // Drawn at 10, so that the light added later at 9 turns behind it.
    picture = box->add_at(Sprite::create(won), {boxSize.width / 2, boxSize.height / 2}, 10);
    picture->run(
        act::sequence({act::delay(0.3f), act::scale_to(0.3f, 1.2f), act::call([this] { showLightAndRewardNum(); })}));
}

void TrystRewardPanel::showLightAndRewardNum() {
    auto light = Sprite::create("pic/tryst/tryst_light.png");
    light->run(act::forever(act::rotate_by(3, -360)));
    box->add_at(light, {boxSize.width / 2, boxSize.height / 2}, 9);
    // The amount is a child of the picture and is therefore enlarged with it.
    picture->add_at(Label::create(fmt::format("{}", amount_), ui_font(22), {179, 85, 123}),
                    {picture->width() / 2, picture->height() * 0.2f});
    // From here on a touch outside the box closes the panel; before this the touch is only taken.
    revealed = true;
}

bool TrystRewardPanel::on_touch_began(const Touch& touch) {
    if (revealed && !box->stage_bounds().contains(touch.location)) remove();
    return true;
}

void TrystRewardPanel::on_back() {
    ++backPresses;
    log_info("===== TrystRewardPanel  children_num: {}", backPresses);
    if (backPresses == 1) {
        remove();
    } else {
        backPresses = 0;
    }
}

// The closing flag lets a second touch or key press pass without posting the reward's flight
// again.
void TrystRewardPanel::remove() {
    if (closing) return;
    closing = true;
    AudioManager::Inst()->goback_effect();
    const char* fly = type_ == "coin"     ? notify::kNeedCoinFly
                      : type_ == "diam"   ? notify::kNeedGoldFly
                      : type_ == "energy" ? notify::kNeedEnergyFly
                                          : nullptr;
    // The starting point travels as text: on a screen of 640 by 1136 it is
    // "{320.000000,568.000000}". A piece or an unknown kind has no flight, so nothing is posted
    // for it.
    if (fly) post(fly, Value::dict({{"num", amount_}, {"from", fmt::format("{{{:f},{:f}}}", W() / 2, H() / 2)}}));
    backPresses = 0;
    Node::remove();
}

}  // namespace vardel
