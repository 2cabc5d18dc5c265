/*
 * Shows one part's clothes as a vertical table of cards and turns a tap into a change of the
 * working outfit. The cards come from the list held by DataManager, read afresh through
 * list_items(), so a new list must be stored there before updateTableView is called. A tap goes
 * through tap_card to wardrobe::tap_item, which edits MyClothesTemp; badges and notifications
 * follow, and the table is reloaded at its old offset. build_card derives badge, lock, price and
 * new mark from stored data, so a reload brings the cards in line with it.
 */
#include "scenes/wardrobe/ClothesTableView.h"

#include <fmt/core.h>

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "core/StringUtil.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "scenes/wardrobe/WardrobeRules.h"

namespace vardel {
namespace {

constexpr const char* kIconFolders[] = {"1toufa", "2waitao", "3shangyi", "4kuzi",      "5wazi",
                                        "6xiezi", "7shipin", "8bao",     "9zhuangrong"};
constexpr auto kUnknownIcon = "res/pic/unknown.png";
constexpr auto kLabelPicture = "res/pic/clothesScene/label/{}.png";
constexpr auto kBadgePicture = "res/pic/clothesScene/gj_yichuan1.png";
constexpr Vec2 kMarkPlace{18, 170};
constexpr Color kNameColour{113, 89, 102};
// Depths inside a card: the new mark over the lock, the lock over the badge.
constexpr int kIconDepth = 3, kBadgeDepth = 5, kLockDepth = 100, kNewMarkDepth = 101;
/// From this many cards on, the list stops at its ends instead of bouncing.
constexpr int kClampedCount = 6;
// In the tutorial's dressing, the overlay swallows touches again between these two of its sub-steps.
constexpr int kGuideCardStep = 4, kGuideBuyStep = 6, kGuideCardShown = 23, kGuideCardTapped = 24;

Font ui_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

// Part 1 takes the first folder, so part 3 with id 305 gives
// "res/pic/clothesScene/icon/3shangyi/icon305.png". A part outside 1 to 9 is turned away before it
// can index the table, and a picture that does not load gives way to the unknown icon.
std::string icon_path(int part, int id) {
    if (part < 1 || part > 9) return kUnknownIcon;
    std::string path = fmt::format("res/pic/clothesScene/icon/{}/icon{}.png", kIconFolders[part - 1], id);
    return pictures().loads(path) ? path : kUnknownIcon;
}

// Phase 2 reads entry 0 and phase 5 entry 3. From 6 on the number itself goes into the text, and a
// phase below 2 falls back to the item's own label.
std::string lock_caption(const Value& item, int phase) {
    static constexpr const char* kPhaseCaptions[] = {"二級公司解鎖", "三級公司解鎖", "四級公司解鎖", "五級公司解鎖"};
    if (phase >= 2 && phase <= 5) return kPhaseCaptions[phase - 2];
    if (phase > 5) return fmt::format("{}級公司解鎖", phase);
    return wardrobe::item_text(item, "label");
}

const Value& list_items() {
    return DataManager::Inst()->getDataSource();
}

/// The ids of new clothes, each followed by ';'.
std::vector<std::string> new_clothes() {
    const std::string saved = settings().get_string(setting::kSaveClothes);
    if (saved.empty()) return {};
    return StringUtil::sharedStrUtil()->split(saved, ";");
}

}  // namespace

// The opening list is part 1, matching the default of `part`, and holds the items marked for sale.
// It goes into the store before the first reload, because the table's count and cards read it from
// there.
ClothesTableView::ClothesTableView() {
    set_touch_enabled(true);
    set_swallows_touches(false);
    DataManager* store = DataManager::Inst();
    Value first = Value::array();
    for (const Value& item : ConfigManager::Inst()->clothes()[1].items()) {
        if (wardrobe::item_int(item, "sale") != 0) first.push(item);
    }
    store->setDataSource(std::move(first));

    TableSource source{
        .count = [] { return list_items().size(); },
        .cell_size = [](int) { return kCardSize; },
        .build = [this](Node& cell, int index) { build_card(cell, index); },
    };
    auto table = TableView::create(kViewSize, Direction::Vertical, std::move(source), TableView::Fill::TopDown);
    table->on_tap = [this](int index) { tap_card(index, false); };
    table->on_scroll = [this] { clamp_scroll(); };
    table_view = add_anchored(table, {0, 0}, {0, 0}, 1);
    table_view->reload();
}

void ClothesTableView::on_enter() {
    observe(notify::kClothesCallback, &ClothesTableView::clothesCallback);
}

// A list that a tab change replaced must not answer the tutorial's tap any more.
void ClothesTableView::on_exit() {
    stop_observing();
    cancel_timers();
}

int ClothesTableView::updataClothes(int part) {
    return outfit::nothing_worn(part);
}

// The part changes first because build_card reads it for icon folder, ownership and badge slot
// during the reload. The old part's badges are dropped before that, so none is still held in
// worn_badges when the new cards are built.
void ClothesTableView::updateTableView(int shown) {
    part = shown;
    for (int slot = 0; slot < static_cast<int>(worn_badges.size()); ++slot) drop_badge(slot);
    table_view->reload();
    table_view->scroll_to_start();
}

void ClothesTableView::updateTableCell() {
    table_view->reload();
    table_view->set_offset({0, saved_offset_y});
}

void ClothesTableView::clothesUpdateTableCell() {
    if (touched_index > 0) table_view->refresh_cell(touched_index - 1);
    table_view->refresh_cell(touched_index);
    table_view->refresh_cell(touched_index + 1);
}

void ClothesTableView::clothesCallback() {
    // The effects tab lists nothing, so there is no first card to put on.
    if (list_items().empty()) return;
    // A worn garment stays on: taken off, the tutorial's start would be refused for ever, its overlay keeping her
    // from putting it back.
    if (wardrobe::is_worn(DataManager::Inst()->getClothes()->MyClothesTemp(), list_items()[0])) return;
    // Passing true skips what belongs to a real tap: the notification to the tutorial and the
    // removal of the new mark.
    tap_card(0, true);
}

// Accessories can be worn in several slots at once, so each slot has its own badge: slot 11 gives
// 1 and slot 20 gives 10. Other parts, and a sub outside that range, use index 0.
int ClothesTableView::badge_slot(int sub) const {
    return part == outfit::kAccessoryPart && sub >= outfit::kFirstSlot && sub <= outfit::kLastSlot
               ? sub - outfit::kFirstSlot + 1
               : kPartBadge;
}

void ClothesTableView::drop_badge(int slot) {
    if (Sprite* badge = worn_badges[slot]) badge->remove();
    worn_badges[slot] = nullptr;
}

// Dropping the old badge first keeps one badge per slot, so the mark moves when another item of
// the same slot is put on.
void ClothesTableView::show_badge(Node& container, int slot, int index) {
    drop_badge(slot);
    worn_badges[slot] = container.add_at(Sprite::create(kBadgePicture), kMarkPlace, kBadgeDepth, index);
}

void ClothesTableView::build_card(Node& cell, int index) {
    const Value& item = list_items()[index];
    const int id = wardrobe::item_int(item, "id");
    const int sub = wardrobe::item_int(item, "sub_part");
    const int type = wardrobe::item_int(item, "type");
    DataManager* store = DataManager::Inst();
    const bool owned = store->getClothes()->is_owned(part, id);

    auto container = Sprite::create();
    auto* icon = container->add_anchored(Sprite::create(icon_path(part, id)), {0, 0}, {0, 0}, kIconDepth, index);

    auto* plate = icon->add_at(Sprite::create("res/pic/clothesScene/gj_dikuang1.png"), icon->at(0.54f, 0.1f));
    plate->add_at(Label::create(wardrobe::item_text(item, "name"), ui_font(20), kNameColour, {132, 22}, HAlign::Centre,
                                VAlign::Centre),
                  plate->middle());

    // The range check also keeps type - 1 inside the three pictures. NotSold is 10, so such an
    // item gets no price plate.
    if (!owned && type >= static_cast<int>(wardrobe::Currency::Coin) &&
        type <= static_cast<int>(wardrobe::Currency::Fragment)) {
        static constexpr const char* kCurrencyIcons[] = {"res/pic/clothesScene/gj_coin.png",
                                                         "res/pic/clothesScene/gj_gold.png",
                                                         "res/pic/clothesScene/gj_debris.png"};
        auto* price = icon->add_at(Sprite::create("res/pic/clothesScene/gj_dikuang2.png"), icon->at(0.5f, 0.22f));
        auto currency = Sprite::create(kCurrencyIcons[type - 1]);
        currency->set_scale(0.75f);
        price->add_at(currency, price->at(0.1f, 0.5f), 10);
        price->add_at(Label::create(wardrobe::item_text(item, "cost"), ui_font(17), kWhite, {80, 20}, HAlign::Centre,
                                    VAlign::Centre),
                      price->at(0.55f, 0.48f));
    }

    static constexpr float kTagHeights[] = {0.25f, 0.4f, 0.55f, 0.7f};
    for (int tag = 0; tag < 4; ++tag) {
        // A tag of 0 leaves its height empty instead of moving the next one up: with tag2 at 0,
        // tag3 still sits at 0.55.
        if (const int number = wardrobe::item_int(item, fmt::format("tag{}", tag + 1))) {
            icon->add_at(Sprite::create(fmt::format(kLabelPicture, number)), icon->at(0.85f, kTagHeights[tag]));
        }
    }

    if (wardrobe::worn_id(store->getClothes()->MyClothesTemp(), part, sub) == id) {
        show_badge(*container, badge_slot(sub), index);
    }

    for (const std::string& entry : new_clothes()) {
        if (std::atoi(entry.c_str()) != id) continue;
        auto* mark = container->add_at(Sprite::create("res/pic/clothesScene/gj_new1.png"), kMarkPlace, kNewMarkDepth,
                                       kNewMarkTag);
        mark->add_anchored(Sprite::create("res/pic/clothesScene/gj_new2.png"), {0, 0}, {0, 0});
        break;
    }

    const int phase = wardrobe::item_int(item, "phase");
    std::string caption;
    bool locked = false;
    // The phase lock comes first and also covers owned items, while the other lock is for unowned
    // ones. An owned NotSold item within the player's phase therefore has no lock.
    if (phase > store->getPlayer()->phase) {
        locked = true;
        caption = lock_caption(item, phase);
    } else if (!owned && type == static_cast<int>(wardrobe::Currency::NotSold)) {
        locked = true;
        caption = wardrobe::item_text(item, "label");
        log_info("cloth_label == {}", caption);
        // size() counts bytes, so an empty or one-byte label gives way to the default, while a
        // single Chinese character, three bytes in UTF-8, stays.
        if (caption.size() < 2) caption = "非賣品";
    }
    if (locked) {
        auto* lock =
            container->add_anchored(Sprite::create("res/pic/clothesScene/gj_suo.png"), {0, 0}, {0, 0}, kLockDepth);
        lock->add_at(
            Label::create(caption, ui_font(17), kWhite, {0.9f * lock->width(), 20}, HAlign::Centre, VAlign::Centre),
            lock->at(0.5f, 0.6f));
    }

    plate->add_at(Sprite::create(fmt::format(kLabelPicture, phase)), {-15, 15}, 100);
    // The index passed here is what tap_card uses to find the container again with
    // cell->child(index).
    cell.add(container, {}, index);
}

void ClothesTableView::tap_card(int index, bool from_tutorial) {
    DataManager* store = DataManager::Inst();
    if (!from_tutorial) {
        const int step = store->current_guide_step();
        if ((step == kGuideCardStep && store->guideBool[kGuideCardShown] && !store->guideBool[kGuideCardTapped]) ||
            step == kGuideBuyStep) {
            post(notify::kCloseSwallowEnabled);
        }
    }
    touched_index = index;
    post(notify::kUpdataSaveItemStatus);

    const Value item = list_items()[index];
    const int id = wardrobe::item_int(item, "id");
    const int sub = wardrobe::item_int(item, "sub_part");
    Node* cell = table_view->cell(index);
    // Without a cell for this index the container is null. The outfit still changes then, and the
    // reload at the end draws the badge from it.
    Node* container = cell ? cell->child(index) : nullptr;

    if (!from_tutorial) {
        if (const std::vector<std::string> marked = new_clothes(); !marked.empty()) {
            std::string kept;
            for (const std::string& entry : marked) {
                if (std::atoi(entry.c_str()) != id) {
                    kept += fmt::format("{};", std::atoi(entry.c_str()));
                } else if (container) {
                    container->remove_child(kNewMarkTag);
                }
            }
            store_setting(setting::kSaveClothes, kept);
        }
    }

    const wardrobe::Tap tap =
        wardrobe::tap_item(store->getClothes()->MyClothesTemp(), item, ConfigManager::Inst()->clothes());
    const int slot = badge_slot(sub);
    if (tap.took_off) {
        drop_badge(slot);
        // Listeners get the removed accessory's id here and 0 when something is put on; taking off
        // an item of another part sends no kChangClothesIndex.
        if (part == outfit::kAccessoryPart) post(notify::kChangClothesIndex, tap.removed_accessory);
    } else {
        if (container) show_badge(*container, slot, index);
        // Repeats tap_item's slot rule on the badges: slot 13 or 14 clears badge 10, and slot 20
        // clears badges 3 and 4. The dress rule needs nothing here, because the garment it takes
        // off belongs to a part the list is not showing.
        if (sub == wardrobe::kFirstSharedSlot || sub == wardrobe::kSecondSharedSlot) {
            drop_badge(badge_slot(wardrobe::kExclusiveSlot));
        }
        if (sub == wardrobe::kExclusiveSlot) {
            drop_badge(badge_slot(wardrobe::kFirstSharedSlot));
            drop_badge(badge_slot(wardrobe::kSecondSharedSlot));
        }
        post(notify::kChangClothesIndex, 0);
    }
    post(notify::kChangeClothes, tap.shown);
    post(notify::kButtonStatus);
    post(notify::kCreatMoney);

    // Must be read before updateTableCell, which reloads and then scrolls to this value.
    saved_offset_y = table_view->offset().y;
    updateTableCell();
}

void ClothesTableView::clamp_scroll() {
    // Five cards of 193 make 965, already taller than the view's 829.9, yet a list that short is
    // left to bounce; six, 1158 high, are held at the ends.
    if (list_items().size() < kClampedCount) return;
    const Vec2 offset = table_view->offset();
    const Vec2 clamped = table_view->clamped(offset);
    if (clamped.y != offset.y) table_view->set_offset({offset.x, clamped.y});
}

}  // namespace vardel
