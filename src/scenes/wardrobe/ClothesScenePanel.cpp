// The wardrobe's item panel at the right edge, with its part tabs, list, prices and buy button, and the task box
// at the top left that filters the list by the challenge's style tags.
#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Label.h"
#include "engine/Pictures.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "scenes/wardrobe/ClothesTableView.h"
#include "scenes/wardrobe/WardrobeButton.h"

namespace vardel {
namespace {

using wardrobe::Mode;

// The part number does three jobs: it is compared with currentTab, becomes the button's tag and,
// less one, indexes partMarks. Tab 4 keeps its worn mark in partMarks[3].
struct TabSpec {
    int part;
    const char* icon;
};
constexpr TabSpec kTabs[] = {
    {1, "gj_toufa"}, {2, "gj_waitao"}, {3, "gj_shangyi"}, {4, "gj_kuzi"},       {5, "gj_wazi"},
    {6, "gj_xiezi"}, {7, "gj_shipin"}, {8, "gj_baobao"},  {9, "gj_zhuangrong"}, {10, "gj_texiao"},
};
// The effect tab has no catalogue rows to list, so the code gives it an empty list wherever the
// other tabs call list_part.
constexpr int kEffectTab = 10, kMakeupTab = 9, kGuideShoesTab = 6;

// Places are fractions of the panel's width and height. The two tags let creat_money find and
// remove the earlier icon and amount before it draws new ones.
struct PriceSpec {
    const char* icon;
    float icon_scale;
    Vec2 icon_at, amount_at;
    int icon_tag, amount_tag;
};
// Diamonds, fragments, coins, top to bottom.
constexpr PriceSpec kPrices[] = {
    {"res/pic/clothesScene/gj_gold.png", 0.83f, {0.32f, 0.14f}, {0.67f, 0.138f}, 69905, 209715},
    {"res/pic/clothesScene/gj_debris.png", 0.83f, {0.33f, 0.115f}, {0.67f, 0.113f}, 349525, 419430},
    {"res/pic/clothesScene/gj_coin.png", 0.85f, {0.32f, 0.09f}, {0.67f, 0.088f}, 139810, 279620},
};

constexpr float kZoomSeconds = 0.4f, kZoomSettle = 0.1f, kFaceScale = 1.5f;
constexpr auto kScreen = "换装界面";

DataManager* store() {
    return DataManager::Inst();
}

// These are the two modes whose challenge carries style tags, so only they get the box that
// filters the list.
bool filters(Mode mode) {
    return mode == Mode::Task || mode == Mode::Duel;
}

}  // namespace

// Builds one of two boxes from the same picture. A mystery or tryst with a hint gets plain text; a
// task or duel gets the filter button with its tags. In the remaining cases nothing is added, and
// filterMark and filteredMark are not set here, which is why list_part tests them before use.
void ClothesScene::crate_Tishi() {
    const Mode shown = current_mode();
    const bool has_hint = (shown == Mode::Mystery || shown == Mode::Tryst) && !hintText.empty();
    if (!filters(shown) && !has_hint) return;

    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    constexpr auto kBox = "res/pic/clothesScene/gj_renwukuang.png";
    auto box = wardrobe_button(kBox, {}, false, 1);
    box->set_position({0.2f * w, 0.9f * h});
    auto menu = Menu::at_origin({box});
    add(menu, 10);

    if (has_hint) {
        // The hint box is a button only in form: it has no callback, and its menu is switched off
        // so that it does not react to taps.
        menu->set_enabled(false);
        box->add_at(Label::create(hintText, {DisplayManager::fangzhengFont(), 16}, {107, 89, 99}, {230, 50},
                                  shown == Mode::Mystery ? HAlign::Left : HAlign::Centre, VAlign::Centre),
                    box->at(0.5f, 0.38f));
        return;
    }

    if (shown == Mode::Task) {
        // taskNumber counts from 1 while the list counts from 0, so task 1 is read at index 0.
        const Value& task = store()->getTaskSource()[taskNumber - 1];
        taskTags = {AppUtil::table_int(task["tag1"]), AppUtil::table_int(task["tag2"]),
                    AppUtil::table_int(task["tag3"])};
    } else {
        // A duel may have no theme yet; then the tags keep their earlier values. A theme supplies
        // two tags, and the third is set to 0 so that no picture is drawn for it.
        const auto& theme = store()->getCompetition()->getTheme();
        const Value tags = theme ? theme->getTags() : Value();
        // The theme's tags come from a reply as integers.
        if (!tags.empty()) taskTags = {records::reply_int(tags[0]), records::reply_int(tags[1]), 0};
    }
    box->set_callback(guarded([this] { renwukuangCallBack(); }));
    // This mark and the one after it form a pair of which one shows at a time: list_part hides one
    // and shows the other when the filter changes. The box starts out unfiltered.
    filterMark = box->add_at(Sprite::create("res/pic/clothesScene/gj_shaixuan.png"), box->at(0.8f, 0.15f), 5);
    auto* filtered = box->add_at(Sprite::create("res/pic/clothesScene/gj_yishaixuan.png"), box->at(0.88f, 0.4f), 20);
    filtered->set_visible(false);
    filteredMark = filtered;
    static constexpr float kTagPlaces[] = {0.25f, 0.5f, 0.75f};
    // The place depends on the index, not on how many tags were drawn: tags 3, 0 and 7 put
    // pictures at 0.25 and 0.75 and leave the middle free.
    for (int index = 0; index < 3; ++index) {
        if (taskTags[index] <= 0) continue;
        box->add_at(Sprite::create(fmt::format("res/pic/taskScene/biaoqian/task_biaoqian{}.png", taskTags[index])),
                    box->at(kTagPlaces[index], 0.4f), 10);
    }
}

// Replaces the whole panel and with it the pointers into it: itemPanel, partMarks, partMenu and
// itemList. The order matters. The list must exist before list_part fills it, the marks before
// buttonStatus sets them, and the panel before creat_money adds prices. currentTab has to be set
// before the call, since it picks the highlighted tab and the listed part.
void ClothesScene::creat_View() {
    remove_child(kPanelTag);
    const float w = DisplayManager::Inst()->W();
    auto* panel =
        add_anchored(Sprite::create("res/pic/clothesScene/gj_bgkuang2.png"), {1, 0}, {w + 7, 2}, 15, kPanelTag);
    itemPanel = panel;

    auto buy = wardrobe_button("res/pic/clothesScene/gj_buy.png", guarded([this] { buyCallBack(); }));
    buy->set_position(panel->at(0.49f, 0.037f));
    panel->add(Menu::at_origin({buy}));

    std::vector<Ref<Node>> tabs;
    for (const TabSpec& spec : kTabs) {
        // The open tab gets the second picture and an empty callback, so tapping it again does not
        // rebuild the panel.
        const bool selected = spec.part == currentTab;
        const std::string picture =
            fmt::format("res/pic/clothesScene/button/{}.png", selected ? "gj_button2" : "gj_button1");
        Button::Callback action;
        if (!selected) action = guarded([this, part = spec.part] { buttonCallBack(part); });
        auto tab = wardrobe_button(picture, std::move(action), false, DisplayManager::btn_scale());
        tab->set_tag(spec.part);
        auto* icon = tab->add_anchored(Sprite::create(fmt::format("res/pic/clothesScene/button/{}.png", spec.icon)),
                                       {0, 0}, {0, 0});
        // Hidden at first; buttonStatus, called at the end of creat_View, shows it if the part is
        // worn.
        auto* mark = icon->add_at(Sprite::create("res/pic/clothesScene/gj_yichuan2.png"), icon->at(0.75f, 0.3f));
        mark->set_visible(false);
        partMarks[spec.part - 1] = mark;
        tabs.push_back(tab);
    }
    const float tab_width = tabs.front()->width();
    auto menu = Menu::create(tabs);
    menu->align_in_column(10);
    menu->set_position({-0.48f * tab_width, 0.539f * panel->height()});
    partMenu = panel->add(menu, 5, kTabMenuTag);

    auto list = ClothesTableView::create();
    list->set_position(panel->at(0, 0.16f));
    itemList = panel->add(list, 5, kListTag);

    // The data source is emptied before the table updates, or the rows of the previous tab would
    // still be there to show.
    if (currentTab == kEffectTab) {
        currentPart = kEffectTab;
        store()->setDataSource(Value::array());
        itemList->updateTableView(kEffectTab);
    } else {
        currentPart = currentTab;
        list_part(currentTab, tagFilterOn);
    }
    buttonStatus();
    creat_money();
}

// The data source must be set before updateTableView, which is told only the part. With the filter
// on, the rows are narrowed by the three tags in taskTags. The two notifications at the end
// announce that marks and prices may need refreshing.
void ClothesScene::list_part(int part, bool filtered) {
    const Value& catalogue = ConfigManager::Inst()->clothes();
    const ClothesComp& owned = *store()->getClothes();
    store()->setDataSource(
        filtered ? wardrobe::filtered_items(catalogue, part, owned, {taskTags[0], taskTags[1], taskTags[2]})
                 : wardrobe::listed_items(catalogue, part, owned));
    itemList->updateTableView(part);
    if (filters(current_mode()) || filtered) {
        if (filterMark) filterMark->set_visible(!filtered);
        if (filteredMark) filteredMark->set_visible(filtered);
    }
    post(notify::kButtonStatus);
    post(notify::kCreatMoney);
}

// Lists the part unfiltered without changing tagFilterOn, so the player's filter choice comes back
// when creat_View next runs.
void ClothesScene::creat_ViewMethods(int part) {
    list_part(part, false);
}

void ClothesScene::renwukuangMethods(int part) {
    list_part(part, true);
}

// Each tap flips the filter and relists the open tab. The choice outlives a tab change because
// creat_View passes tagFilterOn on. On the effect tab there is nothing to filter, so the flag
// stays as it was.
void ClothesScene::renwukuangCallBack() {
    AudioManager::Inst()->common_effect();
    store()->onClick(kScreen, "点击筛选");
    if (currentTab == kEffectTab) {
        currentPart = kEffectTab;
        store()->setDataSource(Value::array());
        itemList->updateTableView(kEffectTab);
        return;
    }
    currentPart = currentTab;
    tagFilterOn = !tagFilterOn;
    list_part(currentTab, tagFilterOn);
}

void ClothesScene::buttonCallBack(int tab) {
    AudioManager::Inst()->common_effect();
    store()->onClick(kScreen, "点击选择类型");
    select_tab(tab);
}

// Opens the shoes tab through the same path as a tap, but without the click sound and the logged
// click.
void ClothesScene::guideButtonCallBack() {
    select_tab(kGuideShoesTab);
}

// currentTab is set before creat_View, which reads it, and the zoom comes last because it disables
// partMenu, which creat_View has just replaced.
void ClothesScene::select_tab(int tab) {
    if (successBannerShown) {
        successBannerShown = false;
        removeAllSpr();
    }
    pictures().purge_unused();
    currentTab = tab;
    if (itemPanel) itemPanel->remove_children();
    creat_View();
    zoom_for_tab();
}

// Moves only when the tab and faceZoomed disagree, so switching between two ordinary tabs leaves
// the figure still. On a stage of 640 by 1136, makeup moves the figure to (-96, -568) and scales
// it to 1.5; leaving makeup returns it to (0, 0) and scale 1.
void ClothesScene::zoom_for_tab() {
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    Action motion;
    if (currentTab == kMakeupTab && !faceZoomed) {
        faceZoomed = true;
        motion = act::together(
            {act::move_to(kZoomSeconds, {-0.15f * w, -0.5f * h}), act::scale_to(kZoomSeconds, kFaceScale)});
    } else if (currentTab != kMakeupTab && faceZoomed) {
        faceZoomed = false;
        motion = act::together({act::move_to(kZoomSeconds, {0, 0}), act::scale_to(kZoomSeconds, 1)});
    } else {
        return;
    }
    // The tabs are locked while the figure moves so that a second tap cannot start an opposite
    // zoom. They open again after the 0.4 second motion and the 0.1 second pause.
    if (partMenu) partMenu->set_enabled(false);
    figureNode->run(act::sequence({motion, act::delay(kZoomSettle), act::call(guarded([this] { openButtonMenu(); }))}));
}

void ClothesScene::openButtonMenu() {
    if (partMenu) partMenu->set_enabled(true);
}

// Reads the working outfit, so an item merely tried on is marked too. For accessories one filled
// slot is enough. The bare value differs: kEmptySlot for a slot, and the part's own nothing_worn
// id elsewhere.
void ClothesScene::buttonStatus() {
    const OutfitDictionary& suit = store()->getClothes()->MyClothesTemp();
    for (int part = wardrobe::kFirstPart; part <= wardrobe::kLastPart; ++part) {
        Sprite* mark = partMarks[part - 1];
        if (!mark) continue;
        bool worn = false;
        if (part == outfit::kAccessoryPart) {
            for (int slot = outfit::kFirstSlot; slot <= outfit::kLastSlot; ++slot) {
                worn |= suit[part][slot].as_int() != wardrobe::kEmptySlot;
            }
        } else {
            worn = suit[part].as_int() != outfit::nothing_worn(part);
        }
        mark->set_visible(worn);
    }
}

// Runs repeatedly on the same panel, so the old rows are removed by tag before new ones go in;
// otherwise amounts would pile up on each other. The purchase log is emptied even when there is no
// panel to draw on.
void ClothesScene::creat_money() {
    purchaseLog.clear();
    Sprite* panel = itemPanel;
    if (!panel) return;
    for (const PriceSpec& spec : kPrices) {
        panel->remove_child(spec.icon_tag);
        panel->remove_child(spec.amount_tag);
    }
    // In this order, since the diamond and fragment sums each raise the clothes-buying task's count.
    const int diamonds = haveEnoughGold();
    const int fragments = haveEnoughDebris();
    // The amounts follow the order of kPrices: diamonds, fragments, coins. Despite its name,
    // haveEnoughGold gives the diamond sum, which pay_and_save compares with the player's
    // diamonds.
    const int amounts[] = {diamonds, fragments, haveEnoughCoin()};
    for (int row = 0; row < 3; ++row) {
        const PriceSpec& spec = kPrices[row];
        auto icon = Sprite::create(spec.icon);
        icon->set_scale(spec.icon_scale);
        panel->add_at(icon, panel->at(spec.icon_at.x, spec.icon_at.y), {}, spec.icon_tag);
        panel->add_at(Label::create(std::to_string(amounts[row]), {DisplayManager::fangzhengFont(), 25}, kWhite,
                                    {0.6f * panel->width(), 25}, HAlign::Centre, VAlign::Centre),
                      panel->at(spec.amount_at.x, spec.amount_at.y), {}, spec.amount_tag);
    }
}

}  // namespace vardel
