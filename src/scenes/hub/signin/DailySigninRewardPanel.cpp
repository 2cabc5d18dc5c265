/*
 * Shows the daily sign-in box, asks the server for the reward when it is tapped, and plays a
 * roulette that lands on what the server answered. Callbacks drive the chain: the box flies in and
 * blinks, a tap sends request 323, the reply swaps the closed box for an open one and runs the
 * spins, and the landing shows the amount and unlocks closing by touch. The reply's type and
 * amount are stored before the spin, so the random pictures have no effect on the reward.
 */
#include "scenes/hub/signin/DailySigninRewardPanel.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Records.h"
#include "engine/Random.h"
#include "net/NetManager.h"

namespace vardel {
namespace {

constexpr const char* kCoin = "pic/tryst/tryst_reward_coin.png";
constexpr const char* kEnergy = "pic/tryst/tryst_reward_energy.png";
constexpr const char* kPiece = "pic/tryst/tryst_reward_piece.png";
constexpr const char* kDiam = "pic/tryst/tryst_reward_diam.png";
constexpr Color kAmountColor{179, 85, 123};
constexpr int kSpins = 20;

Vec2 screen_at(float fx, float fy) {
    const DisplayManager& display = *DisplayManager::Inst();
    return {display.W() * fx, display.H() * fy};
}

}  // namespace

// Splits 0 to 1 into four equal quarters, a border value going to the upper one. The index
// returned is that of the quarter even when the substitute picture is used: 0.3 after index 0
// gives index 1 and energy, and 0.4 right after it gives index 1 again but the piece.
DailySigninRewardPanel::Step DailySigninRewardPanel::roulette_step(float r, int last_index) {
    // The same quarter twice in a row shows another picture, so that the spin never seems to stop.
    struct Quarter {
        const char* picture;
        const char* again;
    };
    static constexpr Quarter kQuarters[] = {{kCoin, kDiam}, {kEnergy, kPiece}, {kPiece, kCoin}, {kDiam, kEnergy}};
    const int index = r < 0.25f ? 0 : r < 0.5f ? 1 : r < 0.75f ? 2 : 3;
    const Quarter& quarter = kQuarters[index];
    return {index, index == last_index ? quarter.again : quarter.picture};
}

// Null for a type that has no picture here, so the result must be tested before use.
const char* DailySigninRewardPanel::reward_picture(const std::string& type) {
    switch (prizes::kind_of(type)) {
        case prizes::Kind::Coin:
            return kCoin;
        case prizes::Kind::Diam:
            return kDiam;
        case prizes::Kind::Energy:
            return kEnergy;
        case prizes::Kind::Piece:
            return kPiece;
        case prizes::Kind::Other:
            break;
    }
    return nullptr;
}

void DailySigninRewardPanel::show(Node* parent) {
    parent->add(create());
}

DailySigninRewardPanel::DailySigninRewardPanel() {
    set_touch_enabled(true);
    add_at(Sprite::create("pic/panel/dailysignin/ds_mask.png"), DisplayManager::Inst()->center());
    add_at(Sprite::create("pic/panel/dailysignin/ds_title.png"), screen_at(0.5f, 0.75f));
    add_at(Sprite::create("pic/panel/dailysignin/ds_text_tishi.png"), screen_at(0.5f, 0.68f));
    create_best_show();
    holder_ = add_at(Node::create(), screen_at(0.5f, 0.55f));
    // Starts small for do_enter to grow; the opened box is later added to the same holder and
    // takes over its place.
    holder_->set_scale(0.1f);
    auto box = Button::create("pic/panel/dailysignin/ds_box_0.png", "pic/panel/dailysignin/ds_box_1.png",
                              [this] { showReward(); });
    box_ = box;
    box_menu_ = prizes::menu_on(*holder_, {box});
}

// The advertised best prize is fixed in the code and does not come from the reply.
void DailySigninRewardPanel::create_best_show() {
    auto* best = add_at(Sprite::create(kDiam), screen_at(0.5f, 0.26f));
    best->add_at(Sprite::create("pic/panel/dailysignin/ds_text_zuijia.png"),
                 {best->width() * 0.5f, best->height() + 14});
    best->add_at(prizes::label("100", 22, kAmountColor), best->at(0.5f, 0.2f));
}

void DailySigninRewardPanel::on_enter() {
    observe(reply_name(323), &DailySigninRewardPanel::after_commit_daily_signin_323);
    do_enter();
    back_.arm(*this);
}

void DailySigninRewardPanel::on_exit() {
    stop_observing();
    cancel_timers();
}

void DailySigninRewardPanel::do_enter() {
    const Vec2 centre = DisplayManager::Inst()->center();
    // Overshoots to 1.1 in 0.2 seconds and settles to 1.0 in another 0.2; the blinking starts
    // between the two.
    holder_->run(act::sequence({
        act::ease(Ease::SineIn, act::together({act::move_to(0.2f, centre), act::scale_to(0.2f, 1.1f)})),
        act::call([this] { startBoxAnimation(); }),
        act::ease(Ease::SineIn, act::together({act::move_to(0.2f, centre), act::scale_to(0.2f, 1.0f)})),
    }));
}

void DailySigninRewardPanel::startBoxAnimation() {
    // The reply may already have taken the box away, and showBoxAnimation uses box_ without
    // testing it.
    if (box_) every(0.4f, &DailySigninRewardPanel::showBoxAnimation);
}

void DailySigninRewardPanel::showBoxAnimation() {
    box_lit_ = !box_lit_;
    box_->set_selected(box_lit_);
}

void DailySigninRewardPanel::showReward() {
    cancel(&DailySigninRewardPanel::showBoxAnimation);
    prizes::show_wait();
    NetManager::Inst()->commit_daily_signin_323();
}

void DailySigninRewardPanel::after_commit_daily_signin_323(const Value& reward) {
    prizes::end_wait();
    // The blinking may have begun after the tap, while the box still flew in: it must end with the box.
    cancel(&DailySigninRewardPanel::showBoxAnimation);
    box_ = nullptr;
    if (box_menu_) {
        box_menu_->remove();
        box_menu_ = nullptr;
    }
    type_ = records::reply_text(reward["type"]);
    amount_ = records::reply_int(reward["num"]);
    opened_ = holder_->add(Sprite::create("pic/panel/dailysignin/ds_box_2.png"));
    opened_size_ = opened_->bounds().size();
    opened_->add_at(Sprite::create("pic/building/reward/light.png"), opened_size_.at(0.5f, 1.15f));
    // Twenty changes 0.1 seconds apart make a spin of about 2 seconds before the landing. The
    // sequence runs on the panel, because each change removes the icon.
    std::vector<Action> spins;
    for (int i = 0; i < kSpins; ++i) {
        spins.push_back(act::call([this] { changeRewardDisplay(); }));
        spins.push_back(act::delay(0.1f));
    }
    spins.push_back(act::call([this] { chooseRewardDisplay(); }));
    run(act::sequence(spins));
}

void DailySigninRewardPanel::changeRewardDisplay() {
    if (Sprite* icon = icon_) icon->remove();
    const Step step = roulette_step(random_unit(), last_index_);
    last_index_ = step.index;
    icon_ = opened_->add_at(Sprite::create(step.picture), opened_size_.at(0.5f, 0.5f), 0);
}

void DailySigninRewardPanel::chooseRewardDisplay() {
    if (Sprite* icon = icon_) icon->remove();
    const char* picture = reward_picture(type_);
    // Another type lands on nothing and shows no reward: only the back key closes the panel then.
    if (!picture) return;
    // Drawn at 10, above the light that is added later at 9.
    auto* landed = opened_->add_at(Sprite::create(picture), opened_size_.at(0.5f, 0.5f), 10);
    icon_ = landed;
    landed->run(
        act::sequence({act::delay(0.3f), act::scale_to(0.3f, 1.2f), act::call([this] { showLightAndRewardNum(); })}));
}

void DailySigninRewardPanel::showLightAndRewardNum() {
    Sprite* landed = icon_;
    if (!landed) return;
    auto light = Sprite::create("pic/tryst/tryst_light.png");
    light->run(act::forever(act::rotate_by(3, -360)));
    opened_->add_at(light, opened_size_.at(0.5f, 0.5f), 9);
    landed->add_at(prizes::label(fmt::format("{}", amount_), 22, kAmountColor), landed->at(0.5f, 0.2f));
    // Set last: until now a touch does not close the panel.
    reward_shown_ = true;
}

// Touch and back key both close through here, so neither skips the notification, the sound or the
// flying reward. The node itself goes last, after the steps that still use its fields.
void DailySigninRewardPanel::remove() {
    post(notify::kDailysigninPanelExit);
    do_exit();
    back_.reset();
    Node::remove();
}

void DailySigninRewardPanel::do_exit() {
    AudioManager::Inst()->goback_effect();
    // The reply has stored type_ and amount_ before the spin, so a back key pressed while the
    // pictures still change already flies the right reward.
    const prizes::Kind kind = prizes::kind_of(type_);
    // Fragments have no counter to fly to.
    if (kind != prizes::Kind::Piece) prizes::fly(type_, amount_, DisplayManager::Inst()->center());
}

bool DailySigninRewardPanel::on_touch_began(const Touch&) {
    if (reward_shown_) remove();
    // The touch is reported as taken even when the panel stays open.
    return true;
}

void DailySigninRewardPanel::on_back() {
    if (back_.press()) remove();
}

}  // namespace vardel
