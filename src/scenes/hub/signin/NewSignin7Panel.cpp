/*
 * Builds a calendar page on one frame sprite and rebuilds it whole whenever the browsed day
 * changes. The constructor makes the frame and the doll, then build() reads the claim state, picks
 * the day to show and lets show_day() fill the boxes and dress the doll. The arrows and the claim
 * reply only change browsed_ and call creatNewView(), which empties the frame first. current_day_
 * and current_state_ come from the data store, while browsed_ is the panel's own and decides which
 * day is drawn. The claim button has a callback only while the page is on the current day and its
 * state is 1.
 */
#include "scenes/hub/signin/NewSignin7Panel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Pictures.h"
#include "net/NetManager.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

constexpr int kBoxes = 8;
constexpr float kDollScale = 0.63f;
// Fractions of the frame's size, in two columns and four rows. Box k + 1 starts at entry k, and
// the layouts below move only some of the boxes from here.
constexpr Vec2 kBoxPositions[kBoxes] = {{0.2f, 0.78f}, {0.45f, 0.78f}, {0.2f, 0.6f},  {0.45f, 0.6f},
                                        {0.2f, 0.42f}, {0.45f, 0.42f}, {0.2f, 0.24f}, {0.45f, 0.24f}};
// A two-by-two block shared by the currency days and by a clothes day of four items.
constexpr Vec2 kFourAbove[4] = {{0.2f, 0.65f}, {0.45f, 0.65f}, {0.2f, 0.45f}, {0.45f, 0.45f}};

struct Wealth {
    const char* key;
    const char* icon;
};
// The order here is the order in which currencies take boxes, and each key must match a key of the
// day's rewards.
constexpr Wealth kWealth[] = {
    {"piece", "res/pic/panel/newSignin7/newSignin_piece.png"},
    {"energy", "res/pic/panel/newSignin7/newSignin_energy.png"},
    {"diam", "res/pic/panel/newSignin7/newSignin_diam.png"},
    {"coin", "res/pic/panel/newSignin7/newSignin_coin.png"},
};

NewSigninComp& calendar() {
    return *DataManager::Inst()->getNewSignin();
}

// The two moves cancel out, so the arrow swings around its place without drifting. A negative
// value makes it swing to the left first, which is how both arrows point outward.
Action sway(float by) {
    return act::forever(act::sequence({act::move_by(0.5f, {by, 0}), act::move_by(0.8f, {-by, 0})}));
}

}  // namespace

// Day 1 gives 1 and day 2 gives 0; day 3 starts the count again at 4, down to 0 on day 7.
std::optional<int> NewSignin7Panel::days_to_big_reward(int day) {
    if (day >= 1 && day <= 2) return 2 - day;
    if (day >= 3 && day <= 7) return 7 - day;
    return std::nullopt;
}

// Box numbers count from 1, so a caller subtracts 1 to index boxes_. Counts of 1 to 3 and 8 return
// nothing and leave the boxes on the starting grid. With 7 items only the last box moves, to x
// 0.325, midway between the columns at 0.2 and 0.45.
std::vector<std::pair<int, Vec2>> NewSignin7Panel::clothes_layout(int count) {
    switch (count) {
        case 4:
            return {{1, kFourAbove[0]}, {2, kFourAbove[1]}, {3, kFourAbove[2]}, {4, kFourAbove[3]}};
        case 5:
            return {{1, {0.2f, 0.7f}}, {2, {0.45f, 0.7f}}, {3, {0.2f, 0.5f}}, {4, {0.45f, 0.5f}}, {5, {0.325f, 0.3f}}};
        case 6:
            return {{1, {0.2f, 0.7f}},  {2, {0.45f, 0.7f}}, {3, {0.2f, 0.5f}},
                    {4, {0.45f, 0.5f}}, {5, {0.2f, 0.3f}},  {6, {0.45f, 0.3f}}};
        case 7:
            return {{7, {0.325f, 0.24f}}};
        default:
            return {};
    }
}

void NewSignin7Panel::show(Node* parent) {
    parent->add(create());
}

// The frame and the doll have to exist before creatView(), because build() draws on both.
NewSignin7Panel::NewSignin7Panel() {
    const Vec2 centre = DisplayManager::Inst()->center();
    add_at(Sprite::create("res/pic/panel/newSignin7/newSignin_di.png"), centre);
    frame_ = add_at(Sprite::create("res/pic/panel/newSignin7/newSignin_dikuang.png"), centre);
    doll_ = frame_->add(Sprite::create(), 10);
    set_touch_enabled(true);
    creatView();
}

// Gives 0 when the template is not an array, which turns the clamps in build() into day 0, and
// show_day() draws nothing for that.
int NewSignin7Panel::day_count() const {
    const Value& days = calendar().newsignin7_template();
    return days.is_array() ? days.size() : 0;
}

// The last key in text order wins, which for one-digit days is the highest day. With no keys both
// fields keep their earlier values, 0 on a new panel.
void NewSignin7Panel::read_state() {
    std::vector<std::string> keys = calendar().newsignin7_info().keys();
    std::ranges::sort(keys);
    for (const std::string& key : keys) {
        current_day_ = Value(key).as_int();
        current_state_ = records::reply_int(calendar().newsignin7_info()[key]);
    }
}

void NewSignin7Panel::creatView() {
    build(true);
}

// Emptying the frame also takes away the doll, the boxes and the hint. The doll is made anew here
// because build() expects it; build() itself replaces the boxes and the hint.
void NewSignin7Panel::creatNewView() {
    frame_->remove_children();
    doll_ = frame_->add(Sprite::create(), 10);
    build(false);
}

// The first build starts at the current day; a rebuild keeps the browsed_ that the caller has just
// set.
void NewSignin7Panel::build(bool first) {
    Sprite& frame = *frame_;
    boxes_.clear();
    const char* box_picture =
        first ? "res/pic/panel/newSignin7/newSignin_kuang.png" : "res/pic/salesPromotion/sp_kuang2.png";
    for (int k = 0; k < kBoxes; ++k) {
        // The boxes are kept in boxes_ in grid order, so index k is the box with tag k + 1.
        boxes_.push_back(
            frame.add_at(Sprite::create(box_picture), frame.at(kBoxPositions[k].x, kBoxPositions[k].y), 20, k + 1));
    }
    read_state();
    if (first) browsed_ = current_day_;
    // This label names the current day even while another day is being browsed.
    frame.add_at(prizes::label(fmt::format("第{}天", current_day_), 27, {196, 59, 111}), frame.at(0.5f, 0.91f));

    auto& plate = *frame.add_anchored(Sprite::create("res/pic/panel/newSignin7/newSignin_tishi.png"), anchor::kTopRight,
                                      {frame.width() - 15, frame.height() - 3});
    // Starts blank and stays so for a day outside 1 to 7, since show_day() sets it only when there
    // is a count.
    hint_ = plate.add_at(prizes::label("", 30, kRed), plate.at(0.5f, 0.26f));

    bool active = false;
    // On the first build browsed_ has just been set to current_day_, so the page counts as
    // today's.
    const bool today = first || browsed_ == current_day_;
    if (today && current_state_ == 1) {
        active = true;
        show_day(browsed_);
    } else if (today && current_state_ == 2) {
        // When today is already taken, opening the panel moves on to the next day: day 3 opens on
        // 4, and day 7 of a seven-day template stays on 7. A rebuild does not move on, so an arrow
        // can still bring the taken day back into view.
        browsed_ = std::min(first ? current_day_ + 1 : browsed_, day_count());
        show_day(browsed_);
    } else if (!today) {
        // Browsing wraps at 7 whatever the template's length, so a shorter template shows its last
        // day instead.
        browsed_ = std::min(browsed_, day_count());
        show_day(browsed_);
    }
    add_claim_button(active);
    add_arrows();
}

void NewSignin7Panel::show_day(int day) {
    // The hint is set before the template is checked, so it appears even when the day has no
    // entry.
    if (const auto left = days_to_big_reward(day)) hint_->set_text(fmt::format("{}", *left));
    const Value& days = calendar().newsignin7_template();
    if (!days.is_array() || day < 1 || day > days.size()) return;
    const Value& entry = days[day - 1];
    const std::string type = records::reply_text(entry["type"]);
    if (type == "wealth") creat_wealth(entry["rewards"]);
    if (type == "clothes") creat_clothes(entry["rewards"]);

    // The doll wears the big reward that this day leads to.
    const int big = day <= 2 ? 1 : 6;
    // Indexes count from 0: days 1 and 2 look at index 1, which is day 2, and later days at index
    // 6, which is day 7. A template too short to hold that entry leaves the doll undrawn.
    if (big >= days.size()) return;
    const Value& reward = days[big];
    if (records::reply_text(reward["type"]) != "clothes") return;
    // These three go in this order: the outfit is worked out into preview_, the body is drawn, and
    // the clothes are then drawn at the same point and scale.
    creat_Clothes(reward["rewards"]);
    creatMan();
    initClothes();
}

// Hides the boxes beyond the number of rewards and gathers the first four into the block. With
// only energy and coin, boxes 3 to 8 are hidden, energy goes in box 1 and coin in box 2.
void NewSignin7Panel::creat_wealth(const Value& rewards) {
    const int shown = std::min(rewards.size(), kBoxes);
    for (int k = shown; k < kBoxes; ++k) boxes_[static_cast<std::size_t>(k)]->set_visible(false);
    for (int k = 0; k < 4; ++k)
        boxes_[static_cast<std::size_t>(k)]->set_position(frame_->at(kFourAbove[k].x, kFourAbove[k].y));
    // The amounts go in a fixed order, each present one in the next box, so a day that lacks one shows the rest.
    int box_index = 0;
    for (const Wealth& wealth : kWealth) {
        if (!rewards.has(wealth.key) || box_index >= std::min(shown, 4)) continue;
        Sprite& box = *boxes_[static_cast<std::size_t>(box_index++)];
        box.add_at(prizes::label(fmt::format("{}", records::reply_int(rewards[wealth.key])), 30, {190, 96, 151}),
                   box.at(0.5f, 0.16f));
        box.add_at(Sprite::create(wealth.icon), box.at(0.5f, 0.6f));
    }
}

// More than eight ids are cut to eight, since there are no more boxes. Boxes without an item are
// hidden, not removed, so the indexes into boxes_ stay valid.
void NewSignin7Panel::creat_clothes(const Value& ids) {
    const int count = std::min(ids.size(), kBoxes);
    for (int k = count; k < kBoxes; ++k) boxes_[static_cast<std::size_t>(k)]->set_visible(false);
    for (const auto& [box, at] : clothes_layout(count)) {
        boxes_[static_cast<std::size_t>(box - 1)]->set_position(frame_->at(at.x, at.y));
    }
    for (int k = 0; k < count; ++k) {
        Sprite& box = *boxes_[static_cast<std::size_t>(k)];
        std::string icon = prizes::clothes_icon(records::reply_int(ids[k]));
        // An id with no icon path, or one whose picture does not load, still fills its box with
        // the unknown picture.
        if (icon.empty() || !pictures().loads(icon)) icon = "res/pic/unknown.png";
        auto sprite = Sprite::create(icon);
        sprite->set_scale(0.5f);
        box.add_at(sprite, box.middle());
    }
}

// Differs from creat_clothes() only by a capital letter, but draws nothing: it turns the ids into
// the outfit in preview_ that initClothes() draws.
void NewSignin7Panel::creat_Clothes(const Value& ids) {
    std::vector<int> listed;
    for (const Value& id : ids.items()) listed.push_back(records::reply_int(id));
    preview_ = prizes::preview_of(listed);
}

void NewSignin7Panel::creatMan() {
    const Vec2 point = frame_->at(0.83f, 0.57f);
    face_ = OutfitRenderer::draw_body({.container = doll_, .x = point.x, .y = point.y, .scale = kDollScale});
}

void NewSignin7Panel::initClothes() {
    prizes::draw_outfit(*doll_, preview_, frame_->at(0.83f, 0.57f), kDollScale);
}

// Without a claimable day the button is still drawn, but greyed and without a callback.
void NewSignin7Panel::add_claim_button(bool active) {
    auto button =
        PictureButton::create("res/pic/panel/newSignin7/newSignin_lingqu.png", {}, TapSound::None, prizes::kButtonLook);
    if (active) {
        button->set_callback([this] { signinCallback(); });
    } else {
        prizes::set_grey(*button, true);
    }
    button->set_position(frame_->at(0.5f, 0.1f));
    prizes::menu_on(*frame_, {button}, 50);
}

void NewSignin7Panel::add_arrows() {
    Sprite& frame = *frame_;
    auto left = PictureButton::create(
        "res/pic/qingjingScene/gj_jiantou.png", [this] { jiantou1CallBack(); }, TapSound::None,
        prizes::kMirroredButtonLook);
    auto right = PictureButton::create(
        "res/pic/qingjingScene/gj_jiantou.png", [this] { jiantou2CallBack(); }, TapSound::None, prizes::kButtonLook);
    left->set_position({-10, frame.height() * 0.5f});
    right->set_position({frame.width() + 10, frame.height() * 0.5f});
    left->run(sway(-10));
    right->run(sway(10));
    prizes::menu_on(frame, {left, right}, 20);
}

// Going back from day 1 leads to day 7, and jiantou2CallBack() wraps the other way.
void NewSignin7Panel::jiantou1CallBack() {
    browsed_ = browsed_ - 1 < 1 ? 7 : browsed_ - 1;
    creatNewView();
}

void NewSignin7Panel::jiantou2CallBack() {
    browsed_ = browsed_ + 1 > 7 ? 1 : browsed_ + 1;
    creatNewView();
}

// The wait shown here is ended by signin_callback_313() when the reply arrives.
void NewSignin7Panel::signinCallback() {
    prizes::show_wait();
    NetManager::Inst()->perform_signin7_313();
}

// A claim is possible only from the current day's page, so adding 1 shows the day after it:
// claiming day 3 shows day 4, while day 7 stays on 7.
void NewSignin7Panel::signin_callback_313() {
    prizes::end_wait();
    browsed_ = std::min(browsed_ + 1, 7);
    creatNewView();
}

void NewSignin7Panel::on_enter() {
    observe(reply_name(313), &NewSignin7Panel::signin_callback_313);
    back_.arm(*this);
}

// Observing stops before the exit is announced, so a later reply no longer reaches this panel.
void NewSignin7Panel::on_exit() {
    stop_observing();
    cancel_timers();
    post(notify::kWhenSignin7Exit);
}

// Returns true for touches outside the frame as well, so the touch that closes the panel is kept
// from what lies below.
bool NewSignin7Panel::on_touch_began(const Touch& touch) {
    if (!frame_->contains(touch.location)) {
        AudioManager::Inst()->goback_effect();
        remove();
    }
    return true;
}

void NewSignin7Panel::on_back() {
    if (!back_.press()) return;
    // While a guide step is in progress the back key leaves the panel open.
    if (DataManager::Inst()->current_guide_step() == 0) remove();
}

}  // namespace vardel
