#include "scenes/hub/welfare/AchievementLayer.h"

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "scenes/hub/prizes/Prizes.h"
#include "scenes/hub/welfare/AchievementCell.h"

namespace vardel {
namespace {

constexpr Size kRow{470, 110};
constexpr Size kTable{470, 644};
constexpr int kRowTag = 1;
constexpr int kHeldFrom = 7;

AchievementComp& achievements() {
    return *DataManager::Inst()->getAchievement();
}

}  // namespace

AchievementLayer::AchievementLayer() {
    const DisplayManager& display = *DisplayManager::Inst();
    inner_ = add(Layer::create());
    white_ = inner_->add_at(Sprite::create("res/pic/welfare/white_panel.png"), display.center());
    TableSource source{
        .count = [] { return achievements().itemCount(); },
        .cell_size = [](int) { return kRow; },
        .build = [this](Node& cell, int index) { build_cell(cell, index); },
    };
    auto table = TableView::create(kTable, Direction::Vertical, std::move(source));
    table->set_bounces(achievements().itemCount() < kHeldFrom);
    // Its top edge's middle at (W/2, H/2 + 315).
    table_ = add_at(table, {display.halfW() - kTable.width / 2, display.halfH() + 315 - kTable.height});
    table_->reload();
    set_touch_enabled(true);
    set_swallows_touches(false);
}

void AchievementLayer::show() {
    stage().running_scene()->add(create());
}

Rect AchievementLayer::getBoundary() const {
    return white_->stage_bounds();
}

void AchievementLayer::build_cell(Node& cell, int index) {
    const auto item = achievements().fetchItem(index);
    if (!item) return;
    auto row = AchievementCell::create("pic/welfare/welfare_plane2.png");
    row->configWithAchievementItem(index, *item, kRow.width, kRow.height);
    cell.add_at(row, {235, 55}, std::nullopt, kRowTag);
}

void AchievementLayer::on_enter() {
    observe(reply_name(641), &AchievementLayer::nc_take_achievement_reward_641);
}

void AchievementLayer::on_exit() {
    stop_observing();
    cancel_timers();
}

void AchievementLayer::nc_take_achievement_reward_641(const Value& result) {
    prizes::end_wait();
    // The list on screen still has the order from before the reply, so the index finds the row.
    const int index = achievements().fetchItemIndex(records::reply_int(result["id"]));
    Node* cell = index >= 0 ? table_->cell(index) : nullptr;
    if (auto* row = cell ? cell->child<AchievementCell>(kRowTag) : nullptr) {
        row->showRewardAction(records::reply_text(result["type"]), records::reply_int(result["num"]));
        disappear_cell(*row);
    }
    post(notify::kNeedUpdateHongdian);
}

void AchievementLayer::disappear_cell(AchievementCell& cell) {
    cell.disappear([this] { disappear_finished(); });
}

void AchievementLayer::disappear_finished() {
    achievements().update_sorted_item_keys();
    table_->set_bounces(achievements().itemCount() < kHeldFrom);
    table_->reload();
}

}  // namespace vardel
