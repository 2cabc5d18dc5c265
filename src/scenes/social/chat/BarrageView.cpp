/*
 * Turns each chat notification that arrives while the layer is on stage into a label that crosses
 * the screen and removes itself. A touch or the back key ends the view and the WSManager
 * connection together.
 */
#include "scenes/social/chat/BarrageView.h"

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "net/WSManager.h"

namespace vardel {

namespace {
constexpr float kFlight = 1500;
constexpr float kFlightSeconds = 5;
}  // namespace

void BarrageView::show() {
    if (Scene* scene = stage().running_scene()) scene->add(create(), kDepth);
}

BarrageView::BarrageView() {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("res/pic/mask.png"), display.center());
    add_at(Sprite::create("res/pic/txt_close.png"), {display.halfW(), 0.03f * display.H()});
    set_touch_enabled(true);
}

void BarrageView::on_enter() {
    observe(notify::kNewChat, &BarrageView::addNewChat);
}

void BarrageView::on_exit() {
    stop_observing();
    cancel_timers();
}

void BarrageView::addNewChat(const Value& payload) {
    const ChatItem message = ChatItem::from_value(payload);
    const DisplayManager& display = *DisplayManager::Inst();
    // Two separate draws, each stretched from 0..1 to -1..1: 0 gives font size 18 or a height of
    // 0.1 H, 0.5 gives 24 or 0.5 H, 1 gives 30 or 0.9 H.
    const float r1 = random_unit();
    const float r2 = random_unit();
    // Only the text flies; the sender's name is not shown.
    auto line = Label::create(message.chat, {DisplayManager::fangzhengFont(), 24 + (2 * r1 - 1) * 6},
                              DataManager::Inst()->getChat()->randColor());
    Label* label = add_anchored(line, {0, 0.5f}, {display.W(), (0.5f + (2 * r2 - 1) * 0.4f) * display.H()});
    // 1500 points in 5 seconds is 300 points a second for every line, whatever its length;
    // removing itself keeps finished labels from piling up.
    label->run(act::sequence({act::move_by(kFlightSeconds, {-kFlight, 0}), act::remove_self()}));
}

void BarrageView::remove_view() {
    // Cleared before remove(), after which this layer may no longer exist.
    back_presses_ = 0;
    WSManager::Inst()->disconnect();
    remove();
}

void BarrageView::keyBackStatus() {
    set_back_armed(true);
}

bool BarrageView::on_touch_began(const Touch&) {
    // The touch is not claimed, so it also reaches what lies below.
    remove_view();
    return false;
}

void BarrageView::on_back() {
    log_info("===== BarrageView  children_num: {}", ++back_presses_);
    if (back_presses_ == 1) {
        remove_view();
    } else {
        back_presses_ = 0;
    }
}

}  // namespace vardel
