/*
 * Builds one row per entry of the house template and keeps a single tick on the chosen one. House
 * ids follow the row order: row 0 is house 1, and the tap, the tick and the icon file rely on
 * that. A tap stores the index in DataManager and posts a notification, so the screen behind
 * learns of the choice without the list knowing it. Ownership is fetched again while rows are
 * built, so a reload is enough to drop the price of a house just bought.
 */
#include "scenes/company/house/HomeTableView.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/HomeComp.h"
#include "data/Records.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/house/HouseNames.h"

namespace vardel {
namespace {

using company::ui_font;

constexpr int kMostBouncingHouses = 10;
constexpr int kCoins = 1, kDiamonds = 2;

HomeComp& home() {
    return *DataManager::Inst()->getHome();
}

}  // namespace

Ref<HomeTableView> HomeTableView::create() {
    auto list = make<HomeTableView>();
    if (!list->init()) return {};
    return list;
}

// The selection starts from the player's current house, whose id is held as text. Text without a
// leading number becomes 0, which matches no row, so no tick is drawn. Template and count are set
// before the table is made, because the reload needs them in its callbacks.
bool HomeTableView::init() {
    touched_index = 0;
    house_template = home().getHouseTemplate();
    house_count = house_template.size();
    cur_house = home().getCurHouse();
    selected_id = std::atoi(cur_house.c_str());
    mark_sprite = Sprite::create("res/pic/qingjingScene/qj_right.png");
    auto table = TableView::create(kSize, Direction::Vertical,
                                   {.count = [this] { return house_count; },
                                    .cell_size = [](int) { return kRowSize; },
                                    .build = [this](Node& cell, int index) { build_row(cell, index); }});
    table->set_anchor({0, 0});
    table->on_tap = [this](int index) { tap_row(index); };
    table->on_scroll = [this] { hold_in_bounds(); };
    // With 10 houses the list still bounces; from 11 on it does not, and hold_in_bounds keeps the
    // offset in range.
    table->set_bounces(house_count <= kMostBouncingHouses);
    table_view = add_at(table, {0, 0}, 1, 0);
    table_view->reload();
    return true;
}

// Searches the ids that build_row has just fetched, so owned_houses must be filled before the
// call.
bool HomeTableView::owns(int id) const {
    for (const Value& owned : owned_houses.items()) {
        if (AppUtil::table_int(owned) == id) return true;
    }
    return false;
}

void HomeTableView::build_row(Node& cell, int index) {
    const Value& house = house_template[index];
    const int id = index + 1;
    owned_houses = home().getHouseUser();
    auto row = Sprite::create();
    auto icon = Sprite::create(fmt::format("res/pic/house/icon_{}.png", id));
    row->add_anchored(icon, {0, 0}, {0, 0});
    cell.add_at(row, {0, 0}, {}, index);
    if (id == selected_id) put_mark(*row, index);

    auto name_plate = Sprite::create("res/pic/clothesScene/gj_dikuang1.png");
    name_plate->add_at(
        Label::create(house::house_name(id), ui_font(20), {113, 89, 102}, {132, 22}, HAlign::Centre, VAlign::Centre),
        name_plate->middle());
    icon->add_at(name_plate, icon->at(0.5f, 0.18f));
    if (owns(id)) return;
    auto price_plate = Sprite::create("res/pic/clothesScene/gj_dikuang2.png");
    const int cost_type = records::reply_int(house["cost_type"]);
    // Another cost type leaves the plate bare, with neither currency icon nor figure.
    if (cost_type == kCoins || cost_type == kDiamonds) {
        auto currency = Sprite::create(cost_type == kCoins ? "res/pic/clothesScene/gj_coin.png"
                                                           : "res/pic/clothesScene/gj_gold.png");
        currency->set_scale(0.75f);
        price_plate->add_at(currency, price_plate->at(0.1f, 0.5f), 10);
        price_plate->add_at(Label::create(fmt::format("{}", records::reply_int(house["cost_value"])), ui_font(17),
                                          kWhite, {80, 20}, HAlign::Centre, VAlign::Centre),
                            price_plate->at(0.55f, 0.48f));
    }
    icon->add_at(price_plate, icon->at(0.5f, 0.3f));
}

// One sprite serves the whole list, so it has to leave its old row before it joins a new one; the
// Ref in mark_sprite keeps it alive in between.
void HomeTableView::put_mark(Node& row, int index) {
    if (mark_sprite->parent()) mark_sprite->detach();
    const Size frame = pictures().picture("res/pic/house/house_kuang.png").size;
    row.add_at(mark_sprite, {0.8f * frame.width, 0.9f * frame.height}, kMarkDepth, index);
}

// A tap on row 4 stores index 4 and selects id 5; the rebuilt row then draws the tick itself
// because its id matches. The post comes last, so a listener that reads the house index finds the
// new one.
void HomeTableView::tap_row(int index) {
    touched_index = index;
    DataManager::Inst()->setHouseIndex(index);
    selected_id = index + 1;
    if (mark_sprite->parent()) mark_sprite->detach();
    table_view->refresh_cell(index);
    post(notify::kHomeUpdataBg);
}

void HomeTableView::updateTableView() {
    if (mark_sprite->parent()) mark_sprite->detach();
    cur_house = home().getCurHouse();
    // Taken before the reload and clamped after it, so the list stays where the player had
    // scrolled to.
    const Vec2 offset = table_view->offset();
    table_view->reload();
    table_view->set_offset(table_view->clamped(offset));
}

// A long list stops hard at its ends, so that the last house cannot be dragged out of reach.
void HomeTableView::hold_in_bounds() {
    if (house_count <= kMostBouncingHouses) return;
    const Vec2 held = table_view->clamped(table_view->offset());
    if (held != table_view->offset()) table_view->set_offset(held);
}

}  // namespace vardel
