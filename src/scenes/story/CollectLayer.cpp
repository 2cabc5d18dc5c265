/*
 * Shows one large portrait and a strip of name cards to choose it with. The two layers share the
 * id list and the selected index through DataManager: CollectLayer stores the list before it
 * creates the strip, which takes its count from it. A tap stores the new index and posts a
 * notification, on which CollectLayer changes the portrait.
 */
#include "scenes/story/CollectLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Stage.h"
#include "scenes/story/QingjingScene.h"

namespace vardel {
namespace {

constexpr auto kFolder = "res/pic/qingjingScene/collect/";

struct Character {
    int id;
    const char* name;
};
/// In the order of the gallery.
constexpr Character kCharacters[] = {
    {101, "蘇晴嵐"},  {1002, "陸承曜"}, {1003, "唐小滿"}, {1004, "沈曼姿"}, {1005, "溫以辰"},
    {1006, "夏子陽"}, {1007, "顧寒川"}, {1008, "白語柔"}, {1009, "江亦凡"}, {1010, "米可"},
    {1011, "方雅琴"}, {1012, "程立言"}, {1013, "凌霜"},   {1014, "艾倫"},
};

std::string picture(const std::string& name) {
    return kFolder + name;
}

std::string portrait_of(int id) {
    return picture(fmt::format("{}.png", id));
}

}  // namespace

std::string CollectLayer::name_of(int id) {
    // Searches the table in order; kUnknown is not in it and gets an empty name, so build_cell
    // writes its own "?" there.
    for (const Character& character : kCharacters) {
        if (character.id == id) return character.name;
    }
    return {};
}

Value CollectLayer::met_characters() {
    Value list = Value::array();
    for (const Character& character : kCharacters) {
        // A met character has a true setting under its id written as text, such as "1003".
        if (settings().get_bool(std::to_string(character.id))) list.push(character.id);
    }
    // Added whatever was met, so the list is never empty: with 101 and 1003 met it is 101, 1003,
    // 2000, with nobody met just 2000.
    list.push(kUnknown);
    return list;
}

CollectLayer::CollectLayer() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto pressed = Sprite::create("res/pic/common/btn_goback2.png");
    pressed->set_scale(1.02f);
    auto back =
        Button::with_looks(Sprite::create("res/pic/common/btn_goback2.png"), pressed, {}, [this] { backCallBack(); });
    back->set_position({display.W() * 0.08f, display.H() * 0.04f});
    add(Menu::at_origin({back}), 20);

    // Must come before the portrait and the strip, which both read the list. Entry 0 exists even
    // when nobody was met.
    DataManager::Inst()->setCollectSource(met_characters());
    portrait_ =
        add_at(Sprite::create(portrait_of(DataManager::Inst()->getCollectSource()[0].as_int())), display.center(), 0);
    add_at(CollectTableView::create(), {display.W() * 0.2f, 0}, 5, kStripTag);
}

void CollectLayer::show_portrait() {
    DataManager& store = *DataManager::Inst();
    // Reads the index from the store, so whoever posts the notification has to set it first.
    portrait_->set_picture(portrait_of(store.getCollectSource()[store.getCollectIndex()].as_int()));
}

void CollectLayer::backCallBack() {
    AudioManager::Inst()->goback_effect();
    back_key_.reset();
    stage().replace_scene(QingjingScene::scene(), 0.6f);
}

void CollectLayer::on_enter() {
    observe(notify::kCollectBgMethods, [this] { show_portrait(); });
    back_key_.arm(*this);
}

void CollectLayer::on_exit() {
    cancel_timers();
    stop_observing();
}

void CollectLayer::on_back() {
    const bool acts = back_key_.press("CollectLayer");
    // Outside guide step 0 the key press is still counted but does not leave the gallery.
    if (acts && DataManager::Inst()->current_guide_step() == 0) backCallBack();
}

CollectTableView::CollectTableView() {
    set_size({516, kCell.height});
    // Back to the first card, to match the portrait that CollectLayer has just made from entry 0.
    DataManager::Inst()->setCollectIndex(0);
    // Includes the closing "?" card, so the last index is never a character.
    count_ = DataManager::Inst()->getCollectSource().size();
    // Held by the strip itself, because the cell it sits in may be dropped while scrolling and the
    // same frame is used again.
    frame_ = Sprite::create(picture("qj_collectKuang.png"));
    frame_->set_anchor({0, 0});
    auto table = TableView::create({516, kCell.height}, Direction::Horizontal,
                                   {.count = [this] { return count_; },
                                    .cell_size = [](int) { return kCell; },
                                    .build = [this](Node& cell, int index) { build_cell(cell, index); }});
    table->on_tap = [this](int index) { touched(index); };
    table->on_scroll = [this] { keep_within_ends(); };
    table_ = add_anchored(table, {0, 0}, {0, 0}, 1);
    table->reload();
}

void CollectTableView::build_cell(Node& cell, int index) {
    const bool last = index == count_ - 1;
    auto* bar = cell.add_anchored(Sprite::create(picture(last ? "qj_collectTiao2.png" : "qj_collectTiao1.png")), {0, 0},
                                  {8.5f, 9}, 5);
    // Puts the frame back when the selected card is built anew after scrolling out of sight.
    if (index == DataManager::Inst()->getCollectIndex()) cell.add_at(frame_, {0, 0}, 0);
    const int id = DataManager::Inst()->getCollectSource()[index].as_int();
    const std::string name = last ? "?" : CollectLayer::name_of(id);
    bar->add_at(Label::create(name, {DisplayManager::fangzhengFont(), 26}, {150, 82, 79}),
                {bar->width() * 0.7f, bar->height() / 2});
}

void CollectTableView::touched(int index) {
    AudioManager::Inst()->common_effect();
    DataManager& store = *DataManager::Inst();
    // The selected card would change nothing, and the "?" card has no character to show.
    if (index == store.getCollectIndex() || index == count_ - 1) return;
    store.setCollectIndex(index);
    // The selected card is looked up by its index, since a card that scrolled away was built anew.
    if (Node* cell = table_->cell(index)) cell->add_at(frame_, {0, 0}, 0);
    // Posted once the index is stored, since show_portrait looks it up there.
    post(notify::kCollectBgMethods);
}

void CollectTableView::keep_within_ends() {
    // Three cards of 172 fill the strip's 516 exactly; only from four on is there anything to
    // scroll.
    if (count_ < 4) return;
    const Vec2 offset = table_->offset();
    const float x = std::clamp(offset.x, table_->min_offset().x, table_->max_offset().x);
    // Writes only when x went past an end, so ordinary scrolling is left alone; y is kept as it
    // is.
    if (x != offset.x) table_->set_offset({x, offset.y});
}

void CollectTableView::on_exit() {
    cancel_timers();
    stop_observing();
}

}  // namespace vardel
