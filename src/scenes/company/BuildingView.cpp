/*
 * Lays a company building out as a table, one floor or roof cell to a row, and turns taps into
 * coin pickups or closing. Floors are numbered from the reception up while table rows run from the
 * top, and visual() converts between the two. A timer lets the coffers produce and pops up a coin;
 * a tapped floor posts a notification that becomes request 201, and the reception's button leads
 * in the same way to request 203. Both replies arrive as notifications and redraw the coffers.
 * Observers and timers live from on_enter to on_exit.
 */
#include "scenes/company/BuildingView.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/Notifications.h"
#include "data/CoffersComp.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/FloorCell.h"
#include "scenes/company/TopFloorCell.h"
#include "ui/common/SpecialManager.h"
#include "ui/entry/GuideLayer.h"

namespace vardel {
namespace {

using company::H;
using company::W;

constexpr int kFloorTag = 1, kRoofTag = 2;

}  // namespace

Ref<BuildingView> BuildingView::create(int phase) {
    return make<BuildingView>(phase);
}

BuildingView::BuildingView(int phase_) : phase(phase_) {
    set_touch_enabled(true);
    set_swallows_touches(true);
    add_at(Sprite::create("res/pic/white_mask.png"), {W() / 2, H() / 2});
    add_at(Sprite::create("res/pic/txt_close.png"), {W() / 2, 0.06f * H()});
    // Step 5 of the tutorial is played in this panel; FloorCell::on_take_rewards tests for the
    // same number.
    if (DataManager::Inst()->current_guide_step() == 5) {
        add(GuideLayer::create_with_guide(5), GuideLayer::kDepth, GUIDE_LAYER_TAG);
    }
}

void BuildingView::on_enter() {
    Layer::on_enter();
    // The list is as tall as its rows until that passes 85% of the screen. Phase 1 has 4 rows, 4 *
    // 197 = 788; on a screen 1136 high the limit is 965.6, so phase 2 with its 985 already has to
    // scroll.
    const float height = std::min(static_cast<float>(row_count()) * kRowHeight, 0.85f * H());
    TableSource source{.count = [this] { return row_count(); },
                       .cell_size =
                           [](int) {
                               return Size{kRowWidth, kRowHeight};
                           },
                       .build = [this](Node& cell, int shown) { build_row(cell, visual(shown)); }};
    auto table = UnreusedTableView::create(std::move(source), {kTableWidth, height});
    table->setEageBounched(false);
    table->on_tap = [this](int shown) { touch_row(visual(shown)); };
    table->set_position({(W() - kRowWidth) / 2, 0.075f * H()});
    table_view = add(table, 1);
    table->reload();
    // The list is laid out from the top, so the reception, the last row shown, is brought into view at the bottom.
    table->scroll_to_end();

    observe(notify::kCollectCoin, &BuildingView::nc_collect_coin);
    observe(notify::kTakeIncome, &BuildingView::nc_take_income);
    observe(reply_name(201), &BuildingView::nc_collect_coin_201);
    observe(reply_name(203), &BuildingView::nc_take_income_203);
    // The random draw is made once, on entering, so the interval differs from visit to visit but
    // not within one.
    every(random_unit() * 10, &BuildingView::update_produce);
    set_back_armed(false);
    // Until then a press stops here, short of the screen below.
    set_holds_back(true);
    after(0.8f, "back_key", [this] { set_back_armed(true); });
}

void BuildingView::on_exit() {
    post(notify::kBuildingDisappear);
    stop_observing();
    cancel_timers();
    Layer::on_exit();
}

// Phase 4 has 7 rows: 6 is the roof, 5 the manager, 4 the bar, 3 to 1 offices, 0 the reception.
// Phase 3 has 6 and no bar: roof 5, manager 4, offices 3 to 1. floor() and roof() find the child
// again by the tag given here.
void BuildingView::build_row(Node& cell, int index) {
    const int n = row_count();
    if (index == n - 1) {
        cell.add(TopFloorCell::create(phase, index), {}, kRoofTag);
        return;
    }
    FloorCellType type = FloorCellType::Office;
    if (index == 0) {
        type = FloorCellType::Reception;
    } else if (index == n - 2) {
        type = FloorCellType::Manager;
    } else if (index == n - 3 && phase > 3) {
        type = FloorCellType::Bar;
    }
    cell.add(FloorCell::create(type, phase, index), {}, kFloorTag);
}

// Its own inverse: with 7 rows, floor 0 is table row 6 and table row 6 is floor 0.
int BuildingView::visual(int index) const {
    return row_count() - 1 - index;
}

// Null when the table has no cell for the row, and for the roof's index, whose cell holds no child
// under the floor tag; callers have to test the result.
FloorCell* BuildingView::floor(int index) const {
    Node* cell = table_view ? table_view->cell(visual(index)) : nullptr;
    return cell ? cell->child<FloorCell>(kFloorTag) : nullptr;
}

TopFloorCell* BuildingView::roof() const {
    Node* cell = table_view ? table_view->cell(0) : nullptr;
    return cell ? cell->child<TopFloorCell>(kRoofTag) : nullptr;
}

// The draw covers 0 to row_count() - 2, which leaves the roof out, and the row check keeps that
// range from being empty. The coffers produce even when the drawn floor has no cell to show a coin
// in.
void BuildingView::update_produce(float) {
    if (!DataManager::Inst()->could_prduce() || row_count() < 2) return;
    DataManager::Inst()->getCoffers()->produce();
    const int index = random_below(row_count() - 1);
    if (FloorCell* row = floor(index)) row->show_coin();
}

void BuildingView::update_coffers() {
    if (FloorCell* reception = floor(0)) reception->update_coffers();
}

void BuildingView::nc_collect_coin() {
    NetManager::Inst()->collect_coin_201();
}

void BuildingView::nc_take_income() {
    NetManager::Inst()->take_income_203();
}

void BuildingView::nc_collect_coin_201() {
    if (table_view && row_count() > 0) update_coffers();
}

// The point the coins fly from travels as text: a screen of 640 by 1000 gives
// {480.000000,150.000000}, the doubled braces of the format printing as single ones.
void BuildingView::nc_take_income_203() {
    update_coffers();
    post(notify::kNeedCoinFly,
         Value::dict({{"num", 0}, {"from", fmt::format("{{{:f},{:f}}}", 0.75f * W(), 0.15f * H())}}));
}

void BuildingView::touch_row(int index) {
    AudioManager::Inst()->common_effect();
    // The roof takes its own touches for its packs.
    if (index < row_count() - 1) {
        if (FloorCell* row = floor(index)) row->collected_coin();
    }
}

bool BuildingView::on_touch_began(const Touch& touch) {
    if (Scene* running = scene()) SpecialManager::Inst()->showSpotAt(running, touch.location, 100);
    // Claimed, and so swallowed, so that the building under the panel does not take a touch on a floor as a tap.
    if (table_view && table_view->contains(touch.location)) return true;
    go_back();
    return true;
}

// remove() may drop the last reference to this view, so `keep` holds it until the method has
// returned.
void BuildingView::go_back() {
    AudioManager::Inst()->goback_effect();
    back_count = 0;
    const Ref<BuildingView> keep(this);
    remove();
}

// The key closes the panel only when no tutorial step is on. During a step the first press leaves
// back_count at 1 and the second takes it to 2, which sets it back to 0; neither closes.
void BuildingView::on_back() {
    ++back_count;
    log_info("===== BuildingView  children_num: {}", back_count);
    if (back_count > 1) {
        back_count = 0;
        return;
    }
    if (DataManager::Inst()->current_guide_step() == 0) go_back();
}

}  // namespace vardel
