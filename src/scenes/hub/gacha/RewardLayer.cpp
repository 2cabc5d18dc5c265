/*
 * Shows the results of a draw and stays open until they have been seen. One result goes through
 * drawOnce; more are dealt by the drawTen timer, which takes the result at index_ on each tick and
 * sends its cell to a slot. A garment stops the timer and waits in the middle until a tap lets
 * drawTen2 put it away and resume the deal. touch_open_ says whether a tap counts at all, and
 * waiting_ whether it goes on with the deal or may close the layer.
 */
#include "scenes/hub/gacha/RewardLayer.h"

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Clip.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {
namespace {

constexpr Color kNameColor{154, 114, 146};
constexpr Color kAmountColor{181, 143, 145};
constexpr float kTick = 0.3f;
/// How far in from its box both frames are opaque, their rounded corners and shadow included.
constexpr float kFrameEdge = 32;

struct Currency {
    const char* type;
    const char* icon;
    const char* name;
};

// One row serves the picture, the name and the caption with the amount; a type without a row gets
// the unknown picture and an empty text.
constexpr Currency kCurrencies[] = {
    {"piece", "pic/gashapon/gashapon_suipian.png", "水晶碎片"},
    {"coin", "pic/common/coin2.png", "金幣"},
    {"diam", "pic/common/diam2.png", "鑽石"},
};

// Null stands for an unknown type, which the three static methods below turn into an empty string.
const Currency* currency(const std::string& type) {
    for (const Currency& each : kCurrencies) {
        if (type == each.type) return &each;
    }
    return nullptr;
}

/// A currency the layer does not know, or an id past the nine parts, shows the unknown picture.
std::string result_icon(const std::string& type, int num) {
    // The number alone decides: from kClothesFrom up it is a garment's id and the type is not
    // looked at; below that it is an amount, and the type picks the picture.
    if (num >= RewardLayer::kClothesFrom) return prizes::clothes_icon_or_unknown(num);
    const std::string icon = RewardLayer::iconWithRewardType(type);
    return icon.empty() ? "res/pic/unknown.png" : icon;
}

Vec2 screen_at(float fx, float fy) {
    const DisplayManager& display = *DisplayManager::Inst();
    return {display.W() * fx, display.H() * fy};
}

}  // namespace

std::string RewardLayer::iconWithRewardType(const std::string& type) {
    const Currency* found = currency(type);
    return found ? found->icon : "";
}

std::string RewardLayer::descriptionWithRewardType(const std::string& type) {
    const Currency* found = currency(type);
    return found ? found->name : "";
}

// For example, "coin" and 50 give "金幣x50".
std::string RewardLayer::descriptionWithRewardTypeOnce(const std::string& type, int amount) {
    const Currency* found = currency(type);
    return found ? fmt::format("{}x{}", found->name, amount) : "";
}

// Gives fractions of the frame. Index 7 is row 1, column 2, so x is 0.12 + 0.38 = 0.50 and y is
// 0.63 - 0.35 = 0.28.
Vec2 RewardLayer::slot_of(int index) {
    // Ten results make two rows; more go on in further rows below.
    const int row = index / 5;
    return {0.12f + 0.19f * static_cast<float>(index % 5), 0.63f - 0.35f * static_cast<float>(row)};
}

Ref<RewardLayer> RewardLayer::create_with_index(const Value& results) {
    auto layer = make<RewardLayer>();
    layer->init_with_index(results);
    return layer;
}

// The colour has alpha 0, so the layer itself shows nothing, but it takes touches while it lies
// over the machine.
RewardLayer::RewardLayer() : ColorLayer({250, 250, 250, 0}) {
    set_touch_enabled(true);
}

void RewardLayer::init_with_index(const Value& results) {
    // Anything but an array counts as no results, and so ends in the branch that may be closed at
    // once.
    results_ = results.is_array() ? results : Value::array();
    add_at(Sprite::create("res/pic/mask.png"), DisplayManager::Inst()->center(), 5);
    // drawOnce makes its own frame and needs neither the highlight nor the timer.
    if (results_.size() == 1) return drawOnce();

    frame_ = add_at(Sprite::create("res/pic/gashapon/gashapon_kuang2.png"), DisplayManager::Inst()->center(), 100);
    highlight_ =
        frame_->add_at(Sprite::create("res/pic/game/color/guide_kuang2.png"), {frame_->width() * 0.5f, -20}, 3);
    highlight_->set_visible(false);
    frame_->add_at(Sprite::create("res/pic/gashapon/gashapon_title2.png"), frame_->at(0.5f, 1.02f), 100);
    add_rays();
    frame_->add_at(Sprite::create("res/pic/gashapon/gashapon_2.png"), frame_->at(0.5f, 1.25f), 60);
    // A draw that gave nothing has nothing to show: it may be closed at once.
    if (results_.empty()) return open_touch();
    every(kTick, &RewardLayer::drawTen);
}

// Reads the bounds of frame_, so the frame must have been added first. A frame 400 wide at x 100
// leaves a hole 336 wide that starts at 132.
void RewardLayer::add_rays() {
    auto rays = Sprite::create("res/pic/gashapon/gashapon_1.png");
    rays->run(act::forever(act::rotate_by(10, 360)));
    // The rays behind the frame's opaque inside are never seen, so only those around it are drawn.
    const Rect frame = frame_->bounds();
    const Rect inside{frame.x + kFrameEdge, frame.y + kFrameEdge, frame.width - 2 * kFrameEdge,
                      frame.height - 2 * kFrameEdge};
    add(ClipAround::create(inside), 4)->add_at(rays, screen_at(0.5f, 0.65f));
}

void RewardLayer::on_enter() {
    observe(reply_name(321), &RewardLayer::_321CallBack);
}

void RewardLayer::on_exit() {
    stop_observing();
    cancel_timers();
    set_touch_enabled(false);
}

// The picture starts small near the top of the frame and takes 0.6 seconds to reach the middle at
// full size. Only then do taps count, so the layer cannot be closed before the result is seen.
void RewardLayer::drawOnce() {
    frame_ = add_at(Sprite::create("res/pic/gashapon/gashapon_kuang.png"), DisplayManager::Inst()->center(), 100);
    Sprite& frame = *frame_;
    const std::string type = records::reply_text(results_[0]["type"]);
    const int num = records::reply_int(results_[0]["num"]);
    const bool clothes = num >= kClothesFrom;
    if (clothes) prizes::remember_new_clothes(num);
    auto icon = Sprite::create(result_icon(type, num));
    icon->set_scale(0.2f);
    frame.add_at(icon, frame.at(0.5f, 0.96f), clothes ? 71 : 70);
    const std::string caption = clothes ? "哇,新衣服耶." : descriptionWithRewardTypeOnce(type, num);
    auto label = prizes::boxed(caption, 25, {frame.width() * 0.8f, 25});
    frame.add_at(label, {frame.width() * 0.5f, icon->height() * (clothes ? 0.1f : 0.18f)});
    icon->run(act::sequence({act::together({act::move_to(0.6f, frame.middle()), act::scale_to(0.6f, 1.0f)}),
                             act::call([this] { open_touch(); })}));
    frame.add_at(Sprite::create("res/pic/gashapon/gashapon_title2.png"), frame.at(0.5f, 0.99f), 100);
    add_rays();
    frame.add_at(Sprite::create("res/pic/gashapon/gashapon_2.png"), frame.at(0.5f, 1.25f), 60);
}

// Deals one result per tick. A currency's cell needs 0.7 seconds to land and ticks come every 0.3,
// so several cells can be on their way at once.
void RewardLayer::drawTen() {
    const int last = results_.size() - 1;
    // With ten results last is 9, so the tick that deals index 9 also stops the timer. The next
    // check ends a tick past the end before results_ is read.
    if (index_ >= last) cancel(&RewardLayer::drawTen);
    if (index_ > last) return;
    Sprite& frame = *frame_;
    const Value& result = results_[index_];
    const std::string type = records::reply_text(result["type"]);
    const int num = records::reply_int(result["num"]);
    current_is_clothes_ = num >= kClothesFrom;
    if (current_is_clothes_) {
        // index_ stays on the garment while the timer is stopped, so that drawTen2 can find its
        // cell and go on from the same place.
        cancel(&RewardLayer::drawTen);
        prizes::remember_new_clothes(num);
    }

    auto cell = Sprite::create("res/pic/gashapon/gashapon_dikuang.png");
    cell->set_scale(0.2f);
    // drawTen2 finds the cell by the tag index_, and the growing depth puts later cells over
    // earlier ones.
    frame.add_at(cell, frame.at(0.5f, 0.97f), 70 + index_, index_);
    auto icon = Sprite::create(result_icon(type, num));
    icon->set_scale(current_is_clothes_ ? 0.4f : 0.7f);
    cell->add_at(icon, cell->at(current_is_clothes_ ? 0.5f : 0.55f, 0.55f), 70);
    const std::string name =
        current_is_clothes_ ? DataManager::Inst()->clothes_name_with_id(num) : descriptionWithRewardType(type);
    const float box_width = (current_is_clothes_ ? frame.width() : cell->width()) * 0.9f;
    cell->add_at(prizes::boxed(name, 14, {box_width, 14}, kNameColor), cell->at(0.5f, 0.1f));

    if (!current_is_clothes_) {
        // Only a currency shows its number, since a garment's number is its id.
        cell->add_at(prizes::label(fmt::format("x{}", num), 18, kAmountColor), cell->at(0.84f, 0.9f));
        land(*cell, index_ >= last);
        return;
    }
    highlight_->set_visible(true);
    // Makes the next tap call drawTen2 instead of closing the layer. That tap counts once the cell
    // has grown in the middle and rested, 0.7 seconds from now.
    waiting_ = true;
    cell->run(act::sequence({act::together({act::move_to(0.5f, frame.middle()), act::scale_to(0.5f, 2.5f)}),
                             act::delay(0.2f), act::call([this] { open_touch(); })}));
}

// The slot is worked out before index_ moves on, so the cell flies to its own place. The last cell
// leaves index_ alone and lets the layer be closed once it has landed.
void RewardLayer::land(Node& cell, bool last) {
    const Vec2 slot = slot_of(index_);
    const Vec2 target = frame_->at(slot.x, slot.y);
    cell.stop_actions();
    auto move = act::together({act::move_to(0.5f, target), act::scale_to(0.5f, 1.0f)});
    const float wait = waiting_ ? 0.5f : 0.2f;
    if (last) {
        cell.run(act::sequence({act::delay(wait), move, act::call([this] { open_touch(); })}));
        return;
    }
    cell.run(act::sequence({act::delay(wait), move}));
    ++index_;
}

// Runs on the tap that follows a garment. Taps are shut off first, so that a second one during the
// next second, while the cell waits and flies, cannot move it or index_ twice.
void RewardLayer::drawTen2() {
    waiting_ = false;
    touch_open_ = false;
    highlight_->set_visible(false);
    Node* cell = frame_->child(index_);
    // With no cell to move, taps are let in again, so the layer can still be closed.
    if (!cell) return open_touch();
    const bool last = index_ >= results_.size() - 1;
    const Vec2 slot = slot_of(index_);
    cell->run(act::sequence({act::delay(0.5f),
                             act::together({act::move_to(0.5f, frame_->at(slot.x, slot.y)), act::scale_to(0.5f, 1.0f)}),
                             act::call([this, last] {
                                 // waiting_ is false by now, so the next tap outside the frame
                                 // closes the layer.
                                 if (last) return open_touch();
                                 // The index moves on only when the garment has landed, and the
                                 // deal resumes one tick later with the next result.
                                 ++index_;
                                 every(kTick, &RewardLayer::drawTen);
                             })}));
}

// While a garment waits, a tap anywhere goes on with the deal; otherwise only a tap outside the
// frame closes the layer. The notice that restarts the carousel goes out before remove(), after
// which the layer may be gone. Earlier taps are taken without effect.
bool RewardLayer::on_touch_began(const Touch& touch) {
    if (!touch_open_) return true;
    if (waiting_) {
        drawTen2();
    } else if (!frame_->contains(touch.location)) {
        post(notify::kOpenUpdataClothes);
        remove();
    }
    return true;
}

// Sharing, which only a reply to a share that arrives while the results are up brings about; the flow is the one
// that every screen with a share button has.

void RewardLayer::_321CallBack() {
    // One ShareFlow serves the layer for its whole life; a further reply only places the button
    // again.
    if (!share_) share_ = std::make_unique<ShareFlow>(ShareFlow::Host{.screen = this, .kind = 3});
    share_->place_button();
}

void RewardLayer::shareCallBack() {
    // Does nothing until a 321 reply has made the flow.
    if (share_) share_->share();
}

}  // namespace vardel
