/*
 * Runs the strangers screen: a table picks a stranger, and the scene draws that stranger's outfit
 * on a large figure. Table and scene meet in SocialComp, which stores the selected index (-1 for
 * none), and in the kExitMan notification. On a new selection or reply 802 the figure leaves, is
 * redrawn from the stored selection and slides back, while a mask holds touches. Constructing a
 * table resets the selection, so it has to come before an outfit is chosen.
 */
#include "scenes/social/StrangerScene.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "data/SocialComp.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/social/FindPanel.h"
#include "scenes/social/FriendsScene.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/NotePanel.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {

namespace {

constexpr auto kScreen = "陌生人界面";
constexpr auto kRowNormal = "res/pic/haoyoupaihang/other_bg_nor.png";
constexpr auto kRowSelected = "res/pic/haoyoupaihang/other_bg_sel.png";
constexpr Size kTable{304, 825};
constexpr Color kNameColor{109, 98, 96};
// Seven rows of 110 points make 770 and fit in the table's 825; eight make 880, so from eight rows
// on the scroll offset is clamped.
constexpr int kClampFrom = 8;
constexpr int kMostFriendsCounted = 5;
constexpr int kNoteDepth = 10000, kFindDepth = 20000;

SocialComp& social_data() {
    return *DataManager::Inst()->getSocial();
}

/// Takes and swallows every touch while the figure changes.
class TouchMask : public Layer {
public:
    TouchMask() { set_touch_enabled(true); }
};

// The mask hangs on the running scene, with its tag value also as its depth. A touched row asks
// for it twice, once from tableCellTouched and once from exitMan, so the tag check keeps just one.
void add_mask() {
    Scene* scene = stage().running_scene();
    if (scene && !scene->child(StrangerScene::kMaskTag)) {
        scene->add(make<TouchMask>(), StrangerScene::kMaskTag, StrangerScene::kMaskTag);
    }
}

}  // namespace

Ref<Scene> StrangerScene::scene() {
    return Scene::with(create());
}

// The order counts: initStranger stores the selection that choose_outfit reads, and creat_Man and
// initClothes draw into figure_. At depth 10 the figure lies below the list and the buttons at 20.
StrangerScene::StrangerScene() {
    initStranger();
    choose_outfit();
    figure_ = add(Node::create(), 10);
    createView();
    creat_Man();
    initClothes();
    after(0.5f, "greeting", [] { AudioManager::Inst()->enterTheHaoyou_effect(); });
}

void StrangerScene::initStranger() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto list = StrangerTableView::create();
    list->set_position({display.W() - pictures().picture(kRowNormal).size.width, 0.12f * display.H()});
    list_ = add(list, 20, kListTag);
}

// With nobody selected, the figure wears the player's own temporary outfit. An index that finds no
// stranger leaves outfit_ unchanged.
void StrangerScene::choose_outfit() {
    const int selected = social_data().getSelectedStranger();
    if (selected == -1) {
        outfit_ = DataManager::Inst()->getClothes()->MyClothesTemp();
    } else if (auto stranger = social_data().getSelectedStrangerByIndex(selected)) {
        outfit_ = stranger->ondress();
    }
}

void StrangerScene::createView() {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("res/pic/haoyoupaihang/main_bg.png"), display.center());
    social::add_title(*this, "陌生人");
    const float x = 0.08f * display.W();
    refresh_ = social::add_button(
        *this,
        social::picture_button(
            "res/pic/haoyoupaihang/refresh.png", [this] { btn_refresh_callback(); }, social::kPressedScale, true),
        {x, 0.2f * display.H() + 200}, 20);
    auto countdown = AtlasLabel::create("00:00", "res/pic/baseScene/base_number3.png", {14, 20});
    countdown->set_scale(0.68f);
    countdown->set_visible(false);
    countdown_ = refresh_->add_at(countdown, {19.5f, 26}, 1);
    // May disable the button and show the countdown at once, so refresh_ and countdown_ must be
    // set by now.
    update_refresh_state();
    social::add_button(*this, social::picture_button("res/pic/haoyoupaihang/find.png", [this] { btn_find_callback(); }),
                       {x, 0.2f * display.H() + 100}, 20);
    social::add_button(*this,
                       social::picture_button("res/pic/haoyoupaihang/btn_zhitiao.png", [this] { btn_note_callback(); }),
                       {x, 0.2f * display.H()}, 20);
    social::add_button(*this, social::picture_button("res/pic/common/btn_goback2.png", [this] { btn_back_callback(); }),
                       {x, 0.04f * display.H()}, 20);
}

void StrangerScene::creat_Man() {
    const DisplayManager& display = *DisplayManager::Inst();
    OutfitRenderer::draw_body({figure_, 0.5f * display.W(), 0.5f * display.H(), 1});
}

void StrangerScene::initClothes() {
    const DisplayManager& display = *DisplayManager::Inst();
    const OutfitDrawing drawing = OutfitRenderer::draw_outfit(
        outfit_, {figure_, 0.5f * display.W(), 0.5f * display.H(), 1}, {.blink_mode = MakeupBlinkMode::id_only});
    makeup_ = drawing.makeup.get();
}

// Observers are added on each entry and dropped in on_exit. Blinking starts here for the figure
// drawn by the constructor; enterMan starts it for later ones.
void StrangerScene::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    observe(reply_name(802), &StrangerScene::refresh_callback_802);
    observe(reply_name(803), &StrangerScene::result_tip);
    observe(notify::kExitMan, &StrangerScene::exitMan);
    if (Sprite* makeup = makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup);
        DisplayManager::Inst()->blink();
    }
}

void StrangerScene::on_exit_transition_start() {
    BaseScene::on_exit_transition_start();
    DisplayManager::Inst()->stopBlink();
}

void StrangerScene::on_exit() {
    stop_observing();
    BaseScene::on_exit();
}

void StrangerScene::on_back() {
    if (back_key.press("StrangerScene")) on_back_key();
}

// The figure jumps to x = -500, is emptied after 0.1 s and redrawn 0.1 s later, then slides in for
// 0.3 s. Stopping older actions first makes a second call restart this sequence instead of running
// two at once.
void StrangerScene::exitMan() {
    add_mask();
    figure_->stop_actions();
    figure_->run(act::sequence({act::place({-500, figure_->y()}), act::delay(0.1f), act::call([this] { removeMan(); }),
                                act::delay(0.1f), act::call([this] { enterMan(); })}));
    pictures().purge_unused();
    DisplayManager::Inst()->stopBlink();
}

void StrangerScene::removeMan() {
    figure_->remove_children();
}

// The selection is read again because it may have changed since exitMan began. The mask goes only
// when the slide has ended, and blinking needs the new makeup sprite, as the old one left with the
// figure's children.
void StrangerScene::enterMan() {
    const int selected = social_data().getSelectedStranger();
    if (auto stranger = social_data().getSelectedStrangerByIndex(selected)) outfit_ = stranger->ondress();
    creat_Man();
    initClothes();
    figure_->run(act::sequence({act::move_to(0.3f, {0, figure_->y()}), act::call([this] { removeMask(); })}));
    if (Sprite* makeup = makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup);
        DisplayManager::Inst()->blink();
    }
}

void StrangerScene::removeMask() {
    if (Scene* scene = stage().running_scene()) scene->remove_child(kMaskTag);
}

// Only asks; the list, the figure and the countdown change in refresh_callback_802 when the reply
// is in.
void StrangerScene::btn_refresh_callback() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击刷新");
    Loading2::Inst()->show_loading();
    NetManager::Inst()->recommend_stranger_802();
}

// The stored time lets a screen built within the next ten seconds resume the countdown. The old
// list must be removed before initStranger, which points list_ at the new one.
void StrangerScene::refresh_callback_802() {
    DataManager::Inst()->setRefreshTimeStampe(DataManager::Inst()->cur_timestamp());
    start_count_down(kRefreshSeconds);
    Loading2::Inst()->remove();
    if (StrangerTableView* old = list_) old->remove();
    initStranger();
    choose_outfit();
    exitMan();
    if (StrangerTableView* list = list_) {
        const Vec2 at = list->position();
        // Out and back take 0.5 s together, as long as the figure's change in exitMan and
        // enterMan.
        list->run(act::sequence({act::move_to(0.25f, at + Vec2{500, 0}), act::move_to(0.25f, at)}));
    }
}

void StrangerScene::result_tip() {
    const int added = DataManager::Inst()->getTaskGameIndex4();
    // Climbs by one per reply and stays at five: 3 becomes 4, 4 becomes 5, 5 stays 5.
    DataManager::Inst()->setTaskGameIndex4(added >= kMostFriendsCounted - 1 ? kMostFriendsCounted : added + 1);
    PromptLayer::show("成功添加好友~!");
}

// Resumes a countdown begun before this screen was built: a refresh 4 seconds ago leaves 10 - 4 =
// 6 seconds; from 10 seconds on the button stays enabled.
void StrangerScene::update_refresh_state() {
    const int elapsed = DataManager::Inst()->cur_timestamp() - DataManager::Inst()->getRefreshTimeStampe();
    if (elapsed > kRefreshSeconds - 1) return;
    start_count_down(kRefreshSeconds - elapsed);
}

void StrangerScene::start_count_down(int seconds) {
    remaining_ = static_cast<float>(seconds);
    countdown_->set_visible(true);
    refresh_->set_enabled(false);
    // Two timers would each subtract dt and the countdown would run at double speed, so an earlier
    // one is cancelled.
    cancel(&StrangerScene::schedule_count_down);
    every(0, &StrangerScene::schedule_count_down);
}

// Seconds are cut, not rounded: 9.98 shows as 00:09, and 00:00 stands during the last second while
// the button is still disabled.
void StrangerScene::schedule_count_down(float dt) {
    remaining_ -= dt;
    if (remaining_ > 0) {
        const int whole = static_cast<int>(remaining_);
        countdown_->set_text(fmt::format("{:02d}:{:02d}", whole / 60, whole % 60));
        return;
    }
    cancel(&StrangerScene::schedule_count_down);
    refresh_->set_enabled(true);
    countdown_->set_visible(false);
}

void StrangerScene::btn_note_callback() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击纸条");
    // A note needs a recipient, so with an empty list the tap ends here.
    if (social_data().getSelectedStranger() == -1) return;
    auto panel = NotePanel::create();
    panel->setEntranceType(NotePanel::kStranger);
    add(panel, kNoteDepth);
}

void StrangerScene::btn_find_callback() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击查找");
    add(FindPanel::create(), kFindDepth);
}

void StrangerScene::btn_back_callback() {
    AudioManager::Inst()->goback_effect();
    social::click(kScreen, "点击返回");
    // The enter type decides where back leads; with any other value the tap gives only its sound
    // and its click event.
    if (enter_type_ == kFromHub) {
        back_key.reset();
        social::fade_to(HaoyouScene::scene());
    } else if (enter_type_ == kFromFriends) {
        back_key.reset();
        social::fade_to(FriendsScene::scene());
    }
}

StrangerTableView::StrangerTableView() {
    // A snapshot of the keys, used for the row count and bounds; the rows look strangers up by
    // index in SocialComp. New recommendations therefore need a new table.
    for (const auto& [id, profile] : social_data().strangers()) ids_.push_back(id);
    social_data().setSelectedStranger(ids_.empty() ? -1 : 0);
    TableSource source{
        .count = [this] { return static_cast<int>(ids_.size()); },
        .cell_size = [](int) { return kRow; },
        .build = [this](Node& cell, int index) { build_row(cell, index); },
    };
    auto table = TableView::create(kTable, Direction::Vertical, std::move(source), TableView::Fill::TopDown);
    table_ = add(table);
    table_->set_keeps_all_cells(true);
    table_->on_tap = [this](int index) { tableCellTouched(index); };
    table_->on_scroll = [this] {
        if (table_->count() >= kClampFrom) table_->set_offset(table_->clamped(table_->offset()));
    };
    table_->reload();
}

void StrangerTableView::build_row(Node& cell, int index) {
    cell.set_tag(index);
    if (index == selected_) {
        bigSprite(index, cell);
    } else {
        smallSprite(index, cell);
    }
}

void StrangerTableView::smallSprite(int index, Node& row) {
    // A refreshed cell may still hold its other look.
    row.remove_children();
    auto profile = social_data().getSelectedStrangerByIndex(index);
    if (!profile) return;
    Sprite* picture = row.add_anchored(Sprite::create(kRowNormal), {0, 0}, {0, 0}, 0, kPictureTag);
    picture->add_at(
        Label::create(profile->nickname(), social::font(22), kNameColor, {200, 30}, HAlign::Left, VAlign::Centre),
        picture->at(0.75f, 0.68f), 0, kNameTag);
    picture->add_at(Sprite::create("res/pic/haoyoupaihang/text_collected_nor.png"), picture->at(0.6f, 0.38f), 0,
                    kMarkTag);
    picture->add_anchored(Label::create(std::to_string(profile->collected()), social::font(20), kNameColor), {0, 0.5f},
                          picture->at(0.78f, 0.36f), 0, kCountTag);
    add_befriend(index, *picture, false);
}

void StrangerTableView::bigSprite(int index, Node& row) {
    row.remove_children();
    auto profile = social_data().getSelectedStrangerByIndex(index);
    if (!profile) return;
    Sprite* picture = row.add_anchored(Sprite::create(kRowSelected), {0, 0}, {0, 0}, 0, kPictureTag);
    picture->add_at(
        Label::create(profile->nickname(), social::font(27), kNameColor, {200, 30}, HAlign::Left, VAlign::Centre),
        picture->at(0.63f, 0.76f), 0, kNameTag);
    picture->add_at(Sprite::create("res/pic/haoyoupaihang/text_collected_sel.png"), picture->at(0.5f, 0.36f), 0,
                    kMarkTag);
    picture->add_anchored(Label::create(std::to_string(profile->collected()), social::font(22), kNameColor), {0, 0.5f},
                          picture->at(0.75f, 0.34f), 0, kCountTag);
    add_befriend(index, *picture, true);
}

// Uses the profile unchecked, so callers must have found it first, as both do. An already
// requested stranger gets a button without a callback. Rows that are not selected get the button
// too, but in a hidden menu.
void StrangerTableView::add_befriend(int index, Node& picture, bool shown) {
    auto profile = social_data().getSelectedStrangerByIndex(index);
    const std::string id = social_data().getSelectedStrangerIDbyIndex(index);
    Ref<Button> control;
    if (social_data().is_requested(id) || profile->getAdded()) {
        control = Button::with_looks(Sprite::create("res/pic/haoyoupaihang/friend_requested.png"), {}, {}, {});
    } else {
        control = social::picture_button("res/pic/haoyoupaihang/addFriend.png", [this, index] { toBeFriend(index); });
    }
    control->set_tag(index);
    control->user_value = id;
    // Its right edge keeps 10 points from the row's, as the friends' energy button does.
    const float x = picture.width() - control->width() / 2 - 10;
    auto menu = Menu::at_origin({control});
    menu->set_position({x, 8});
    menu->set_visible(shown);
    picture.add(menu, 1, kBefriendTag);
}

// selected_ must change before the two refreshes, because build_row reads it, and the stored
// selection before the notification, because enterMan reads that to dress the figure.
void StrangerTableView::tableCellTouched(int index) {
    if (index == selected_ || index < 0 || index >= static_cast<int>(ids_.size())) return;
    add_mask();
    const int previous = selected_;
    selected_ = index;
    social_data().setSelectedStranger(index);
    // Rows are restyled by their index, since a row out of view has no node to keep.
    table_->refresh_cell(previous);
    table_->refresh_cell(index);
    post(notify::kExitMan);
}

void StrangerTableView::toBeFriend(int index) {
    auto profile = social_data().getSelectedStrangerByIndex(index);
    if (!profile) return;
    // Marked without waiting for the reply, so the refreshed row already shows the picture that
    // has no callback and a second tap sends nothing.
    profile->setAdded(true);
    table_->refresh_cell(index);
    NetManager::Inst()->send_message_803(social_data().getSelectedStrangerIDbyIndex(index), MessageKind::FriendRequest);
}

}  // namespace vardel
