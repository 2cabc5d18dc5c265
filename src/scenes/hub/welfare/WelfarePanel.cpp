#include "scenes/hub/welfare/WelfarePanel.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "scenes/hub/welfare/AchievementLayer.h"
#include "scenes/hub/welfare/DailyWelfareLayer.h"

namespace vardel {
namespace {

constexpr int kDailyDot = 100, kAchievementDot = 200;

Ref<Toggle> tab(const char* off, const char* on) {
    return Toggle::create({Button::create(off, off, {}), Button::create(on, on, {})}, {});
}

}  // namespace

void WelfarePanel::show() {
    stage().running_scene()->add(create());
}

WelfarePanel::WelfarePanel() {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("res/pic/mask.png"), display.center());
    background_ = add_at(Sprite::create("res/pic/welfare/welfare_panel.png"), display.center());
    auto daily = tab("pic/welfare/panel_btn_daily1.png", "pic/welfare/panel_btn_daily2.png");
    auto achieve = tab("pic/welfare/panel_btn_achieve1.png", "pic/welfare/panel_btn_achieve2.png");
    daily->set_callback([this, toggle = daily.get()] { onDailyToggle(*toggle); });
    achieve->set_callback([this, toggle = achieve.get()] { onAchieveToggle(*toggle); });
    daily_tab_ = daily;
    achieve_tab_ = achieve;
    tabs_ = add(Menu::create({daily, achieve}));
    tabs_->align_in_column();
    tabs_->set_position(display.center() + Vec2{background_->width() * 0.49f, background_->height() * 0.28f});
    add_at(Sprite::create("pic/txt_close.png"), {display.halfW(), display.H() * 0.14f});
    set_touch_enabled(true);
    daily_ = add(DailyWelfareLayer::create(), 10);
    daily_tab_->set_index(1);
}

void WelfarePanel::onDailyToggle(Toggle& toggle) {
    if (toggle.index() == 0) return toggle.set_index(1);
    daily_->set_visible(true);
    if (achievements_) {
        achievements_->set_visible(false);
        achieve_tab_->set_index(0);
    }
}

void WelfarePanel::onAchieveToggle(Toggle& toggle) {
    if (!achievements_) achievements_ = add(AchievementLayer::create(), 10);
    if (toggle.index() == 0) return toggle.set_index(1);
    achievements_->set_visible(true);
    daily_->set_visible(false);
    daily_tab_->set_index(0);
}

void WelfarePanel::updateHongDian() {
    const auto dot = [this](int tag, bool wanted, Vec2 offset) {
        if (!wanted) return remove_child(tag);
        if (!child(tag)) add_at(Sprite::create("res/pic/new.png"), tabs_->position() + offset, std::nullopt, tag);
    };
    dot(kDailyDot, DataManager::Inst()->getWelfare()->getNewCount() > 0, {28, 84});
    dot(kAchievementDot, DataManager::Inst()->getAchievement()->getNewCount() != 0, {28, -4});
}

void WelfarePanel::on_enter() {
    updateHongDian();
    observe(notify::kNeedRemove, &WelfarePanel::remove);
    observe(notify::kNeedUpdateHongdian, &WelfarePanel::updateHongDian);
    back_.arm(*this);
}

void WelfarePanel::on_exit() {
    stop_observing();
    cancel_timers();
}

void WelfarePanel::remove() {
    AudioManager::Inst()->goback_effect();
    back_.reset();
    Node::remove();
}

bool WelfarePanel::on_touch_began(const Touch& touch) {
    if (daily_->is_visible()) {
        if (!daily_->getBoundary().contains(touch.location)) remove();
    } else if (achievements_ && achievements_->is_visible()) {
        if (!achievements_->getBoundary().contains(touch.location)) remove();
    }
    return true;
}

void WelfarePanel::on_back() {
    if (back_.press()) remove();
}

}  // namespace vardel
