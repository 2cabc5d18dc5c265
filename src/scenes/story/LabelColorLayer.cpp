/*
 * Shows stored dialogue texts one page at a time and reports when the player closes them. Each
 * create_with_index builds its overlay and then calls init_with_index, which gathers the pages and
 * draws the first. The arrow handlers change index_ and call creatLabel, which draws the text and
 * both arrows anew from it. A touch outside the close area, or the back key in the task variant,
 * ends in fhCallBack, which posts the notification named in the constructor's habits.
 */
#include "scenes/story/LabelColorLayer.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Log.h"

namespace vardel {
namespace {

constexpr auto kBox = "res/pic/qingjingScene/storyscene/qj_dikuang.png";
constexpr auto kLeft = "res/pic/qingjingScene/storyscene/qj_lift.png";
constexpr auto kRight = "res/pic/qingjingScene/storyscene/qj_right.png";
constexpr Color kDarkText{80, 63, 68};

Ref<Button> arrow(const char* picture, Button::Callback on_tap) {
    auto pressed = Sprite::create(picture);
    pressed->set_scale(1.01f);
    return Button::with_looks(Sprite::create(picture), pressed, Sprite::create(picture), std::move(on_tap));
}

template <class Overlay>
Ref<Overlay> made(const std::string& page) {
    auto overlay = make<Overlay>();
    overlay->init_with_index(page);
    return overlay;
}

}  // namespace

ReviewOverlay::ReviewOverlay(Habits habits) : ColorLayer({250, 250, 250, 0}), habits_(habits) {
    const DisplayManager& display = *DisplayManager::Inst();
    set_size({display.ScreenWidth(), display.ScreenHeight()});
    set_touch_enabled(true);
    set_swallows_touches(true);
    box_ = add_at(Sprite::create(kBox), {0.5f * display.W(), 0.6f * display.H()}, 0);
}

void ReviewOverlay::init_with_index(const std::string& page) {
    for (const Value& stored : DataManager::Inst()->getStoryLabelArr().items()) pages_.push(stored);
    // With 3 stored pages and an unfinished one, pages_ holds 4, and the view starts at the first
    // stored.
    if (!page.empty()) pages_.push(page);
    index_ = 0;
    creatLabel();
}

void ReviewOverlay::creatLabel() {
    // Without this, every turn would lay another label and menu over the old ones.
    box_->remove_child(kPageTag);
    box_->remove_child(kArrowMenuTag);
    const Size box = box_->size();
    if (index_ < pages_.size()) {
        auto label = Label::create(pages_[index_].as_string(), {DisplayManager::fangzhengFont(), 24}, kDarkText,
                                   {0.85f * box.width, 0.8f * box.height}, HAlign::Left, VAlign::Top);
        box_->add_at(label, box_->middle(), 10, kPageTag);
    }
    auto left = arrow(kLeft, [this] { on_left_button_clicked(); });
    left->set_position(box_->at(0.2f, 0.1f));
    left->set_tag(kLeftTag);
    left->set_enabled(index_ > 0);
    auto right = arrow(kRight, [this] { on_right_button_clicked(); });
    right->set_position(box_->at(0.8f, 0.1f));
    right->set_tag(kRightTag);
    right->set_enabled(index_ != pages_.size() - 1);
    box_->add(Menu::at_origin({left, right}), 0, kArrowMenuTag);
}

void ReviewOverlay::on_left_button_clicked() {
    index_ = std::max(index_ - 1, 0);
    creatLabel();
}

void ReviewOverlay::on_right_button_clicked() {
    ++index_;
    const int pages = pages_.size();
    // With no pages the right arrow stays enabled, as 0 differs from -1, so the step to 1 is
    // undone here. With 3 pages, a step from 2 to 3 falls back to 2.
    if (pages == 0) {
        index_ = 0;
    } else if (index_ >= pages) {
        index_ = pages - 1;
    }
    creatLabel();
}

Rect ReviewOverlay::isDkRect() {
    // Spans x -223 to 225 and y -203 to 429 from the centre, so a touch 300 to the right of it
    // closes the overlay.
    return {{-223, -203}, {448, 632}};
}

bool ReviewOverlay::isDkContainTouchPoint1(const Touch& touch) {
    return isDkRect().contains(touch.location - DisplayManager::Inst()->center());
}

bool ReviewOverlay::on_touch_began(const Touch& touch) {
    if (!isDkContainTouchPoint1(touch)) fhCallBack();
    return true;
}

void ReviewOverlay::fhCallBack() {
    // Off before the post, so a second touch cannot send the notification again while the host has
    // yet to remove the overlay.
    set_touch_enabled(false);
    if (habits_.sounds) AudioManager::Inst()->goback_effect();
    post(habits_.closed);
}

void ReviewOverlay::on_exit() {
    set_touch_enabled(false);
}

LabelColorLayer::LabelColorLayer() : ReviewOverlay({notify::kLabelColorFhCallBack, false, false}) {}

Ref<LabelColorLayer> LabelColorLayer::create_with_index(const std::string& page) {
    return made<LabelColorLayer>(page);
}

VipLabelColorLayer::VipLabelColorLayer() : ReviewOverlay({notify::kLabelColorFhCallBack, false, false}) {}

Ref<VipLabelColorLayer> VipLabelColorLayer::create_with_index(const std::string& page) {
    return made<VipLabelColorLayer>(page);
}

TaskLabelColorLayer::TaskLabelColorLayer() : ReviewOverlay({notify::kTaskLabelColorFhCallBack, true, true}) {}

Ref<TaskLabelColorLayer> TaskLabelColorLayer::create_with_index(const std::string& page) {
    return made<TaskLabelColorLayer>(page);
}

void TaskLabelColorLayer::on_enter() {
    // Until the key is armed, a press goes on to the screen below.
    after(0.8f, &TaskLabelColorLayer::keyBackStatus);
}

void TaskLabelColorLayer::keyBackStatus(float) {
    set_back_armed(true);
}

void TaskLabelColorLayer::on_back() {
    ++backCount_;
    log_info("===== TaskLabelColorLayer  children_num: {}", backCount_);
    // The first press closes; a second one, before the host has removed the overlay, only sets the
    // count back to 0.
    if (backCount_ <= 1) {
        fhCallBack();
    } else {
        backCount_ = 0;
    }
}

}  // namespace vardel
