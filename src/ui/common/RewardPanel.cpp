/*
 * Builds the reward pop-up, opens it with a short flight and announces its closing. An init method
 * assembles the hidden picture, `on_enter` shows and animates it, and each way of closing ends in
 * `remove`. That method sends the currency flight, detaches the pop-up and then posts that it is
 * gone. The kind and number stored at creation decide at closing what flies.
 */
#include "ui/common/RewardPanel.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "ui/common/SpecialManager.h"

namespace vardel {
namespace {

constexpr Color kRewardText{107, 143, 190};
constexpr auto kCoin = "coin";
constexpr auto kDiam = "diam";
constexpr auto kClothes = "clothes";

Font ui_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

}  // namespace

void RewardPanel::show(Node* parent, const std::string& kind, int num) {
    // With a null parent the panel is made but not added, and it is dropped again at the end of
    // this statement.
    if (auto panel = createWithReward(kind, num); panel && parent) parent->add(panel);
}

Ref<RewardPanel> RewardPanel::createWithReward(const std::string& kind, int num) {
    auto panel = make<RewardPanel>();
    return panel->initWithReward(kind, num) ? panel : nullptr;
}

Ref<RewardPanel> RewardPanel::createWithMystery() {
    auto panel = make<RewardPanel>();
    return panel->initWithMystery() ? panel : nullptr;
}

RewardPanel::RewardPanel() {
    // Unlike the other pop-ups, this one takes no closing tap while it opens.
    set_outside_tap_waits(true);
}

void RewardPanel::build_frame(const char* panel, const char* title, Vec2 title_at) {
    const DisplayManager& display = *DisplayManager::Inst();
    auto picture = Sprite::create(panel);
    // Hidden until `do_enter` shows it, so it isn't seen at full size before the opening shrinks
    // it to a tenth.
    picture->set_visible(false);
    spr_panel = add_at(picture, {display.halfW(), 0.75f * display.H()});
    // Tells the base class which picture counts as inside; without this no outside tap would close
    // the pop-up.
    set_panel(spr_panel);
    const float w = picture->width(), h = picture->height();

    // Positions are shares of the panel picture's size: at a height of 400, 1.15 puts the light at
    // 460, above the top edge.
    picture->add_at(Sprite::create("pic/building/reward/light.png"), {0.5f * w, 1.15f * h});
    auto spots = Sprite::create("pic/building/reward/spots.png");
    picture->add_at(spots, {0.5f * w, 1.15f * h});
    spots->run(
        act::forever(act::sequence({act::fade_in(0.6f), act::delay(0.3f), act::fade_out(0.6f), act::delay(0.5f)})));
    picture->add_at(Sprite::create(title), {title_at.x * w, title_at.y * h});
}

void RewardPanel::add_plate() {
    spr_panel->add_at(Sprite::create("pic/building/reward/plate.png"), spr_panel->at(0.5f, 0.5f));
}

bool RewardPanel::initWithReward(const std::string& kind, int num) {
    reward_type = kind;
    reward_num = num;
    build_frame("pic/building/reward/panel.png", "pic/building/reward/title2.png", {0.5f, 0.92f});
    Sprite& picture = *spr_panel;
    const Vec2 middle = picture.at(0.5f, 0.5f);
    const Vec2 text_at = picture.at(0.5f, 0.28f);
    // A kind that is none of these shows the frame alone.
    if (kind == kCoin || kind == kDiam || kind == kClothes) add_plate();
    const auto add_text = [&](std::string text) {
        picture.add_at(Label::create(std::move(text), ui_font(24), kRewardText), text_at);
    };
    if (kind == kCoin) {
        picture.add_at(Sprite::create("pic/common/coin2.png"), middle);
        add_text(std::to_string(num) + " 金幣");
    } else if (kind == kDiam) {
        picture.add_at(Sprite::create("pic/common/diam2.png"), middle);
        add_text(std::to_string(num) + " 鑽石");
    } else if (kind == kClothes) {
        // For clothes `num` is the item's id, not an amount, so it picks the icon and the name and
        // is never shown as a number.
        auto icon = Sprite::create(DataManager::Inst()->clothes_icon_path_with_id(num));
        icon->set_scale(0.86f);
        picture.add_at(icon, middle);
        // An item that the catalogue lacks shows without a name.
        if (auto name = DataManager::Inst()->clothes_name_with_id(num); !name.empty()) add_text(std::move(name));
    }
    return true;
}

// Leaves `reward_type` empty and `reward_num` at 0, so closing this form sends no currency flight.
bool RewardPanel::initWithMystery() {
    build_frame("pic/gashapon/gashapon_kuang.png", "res/pic/gashapon/gashapon_title2.png", {0.5f, 1.02f});
    add_plate();
    Sprite& picture = *spr_panel;
    picture.add_at(Sprite::create("pic/mainScene/main_mystery.png"), picture.at(0.5f, 0.5f) + Vec2(-3, 2));
    picture.add_at(Label::create("解鎖 －“事件”", ui_font(22)), picture.at(0.5f, 0.05f));
    return true;
}

void RewardPanel::on_enter() {
    // The base class goes first, as it starts the delay before taps and the back key count. The
    // opening below takes 0.4 s, within the base's usual 0.8 s.
    PopupLayer::on_enter();
    do_enter();
}

void RewardPanel::on_exit() {
    PopupLayer::on_exit();
    stop_observing();
}

void RewardPanel::do_enter() {
    const DisplayManager& display = *DisplayManager::Inst();
    spr_panel->set_scale(0.1f);
    spr_panel->set_visible(true);
    // The picture drops past the centre while growing to 1.1, then settles back at full size. On a
    // screen 960 high it goes from 720 to 432 and then to 480.
    spr_panel->run(act::ease(
        Ease::SineIn,
        act::sequence({
            act::together({act::move_to(0.2f, {display.halfW(), 0.45f * display.H()}), act::scale_to(0.2f, 1.1f)}),
            act::together({act::move_to(0.2f, display.center()), act::scale_to(0.2f, 1)}),
        })));
}

void RewardPanel::on_back() {
    // The press is asked for once and kept, so the log line and the closing go by the same answer.
    // The log shows 1 when the key acts and 2 when it doesn't.
    const bool acts = back_key.press();
    log_info("===== RewardPanel  children_num: {}", acts ? 1 : 2);
    if (acts) remove();
}

void RewardPanel::do_exit() {
    AudioManager::Inst()->goback_effect();
    const Value fly_in = SpecialManager::fly_dictionary(reward_num, DisplayManager::Inst()->center());
    if (reward_type == kCoin) post(notify::kNeedCoinFly, fly_in);
    // Diamonds go out under the "gold" notification and coins under the "coin" one. Clothes and
    // the mystery form match neither test.
    if (reward_type == kDiam) post(notify::kNeedGoldFly, fly_in);
}

void RewardPanel::remove() {
    // A tap and the back key in one frame close it once.
    if (!parent()) return;
    // Runs while the pop-up is still in place; the removal notice below goes out only after it has
    // been detached, so listeners don't find it on the screen.
    do_exit();
    back_key.reset();
    Node::remove();
    post(notify::kRewardpanelRemoved);
}

}  // namespace vardel
