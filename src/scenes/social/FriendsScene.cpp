/*
 * Builds the friends ranking and keeps three things in step: the list, the panel with the player's
 * own figures, and the outfit on show. Either a row or the own panel is selected; a row arrives
 * through nc_change_shower, the panel through on_btn_self_panel, and each switches the other off.
 * Server commands go out under the loading overlay, and the method observed for the matching reply
 * number takes it down and refreshes the view. sorted_ is fetched at construction and again after
 * a deletion, and selected_ is an index into it, so the two have to change together.
 */
#include "scenes/social/FriendsScene.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/Records.h"
#include "data/SocialComp.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "net/NetManager.h"
#include "scenes/social/FriendsListView.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/NotePanel.h"
#include "scenes/social/SocialWidgets.h"
#include "scenes/social/StrangerScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/outfit/ShowerView.h"

namespace vardel {

namespace {

constexpr auto kScreen = "好友界面";
constexpr Color kNameColor{109, 98, 96};
constexpr int kNotePanelDepth = 10000;
// States of self_toggle_. They follow the order of the pictures in create_self_panel and also
// index self_contents_, so changing one means changing all three.
constexpr int kNotSelected = 0, kSelected = 1;
constexpr int kMessageCommand = 803;

// Needs a profile in the store. The result is a reference into it, not a copy.
const ShowComp& own_profile() {
    return *DataManager::Inst()->getShow();
}

}  // namespace

Ref<Scene> FriendsScene::scene() {
    return Scene::with(create());
}

// The order of the calls counts: update_self_panel writes into the label from create_UI and the
// nodes from create_self_panel, and the selection at the end needs the shower view, the buttons
// and the toggle.
FriendsScene::FriendsScene() : sorted_(DataManager::Inst()->getSocial()->sortedFriends()) {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("res/pic/haoyoupaihang/main_bg.png"), display.center());
    create_show_view();
    create_UI();
    create_self_panel();
    update_self_panel(own_profile());
    // The player's own row is part of the ranking, so a size of 1 means no friends at all; a list
    // is worth showing from two rows on.
    if (sorted_.size() > 1) {
        selected_ = 0;
        create_listview();
        // Called directly, since no row has been touched yet and the notification is observed only
        // from on_enter on.
        nc_change_shower(0);
    } else {
        create_empty_prompt();
        self_toggle_->set_index(kSelected);
        on_btn_self_panel();
    }
}

void FriendsScene::create_show_view() {
    shower_ = add(ShowerView::create());
}

void FriendsScene::create_UI() {
    const DisplayManager& display = *DisplayManager::Inst();
    social::add_title(*this, "好友");
    take_energy_ = social::add_button(
        *this, social::picture_button("res/pic/haoyoupaihang/btn_take_engery.png", [this] { on_btn_take_energy(); }),
        {0.08f * display.W(), 0.4f * display.H()});
    // The text only fills the place until update_self_panel writes the real count.
    energy_label_ =
        take_energy_->add_at(Label::create("0/30", social::font(15), {134, 55, 55}), take_energy_->at(0.5f, 0.35f), 1);
    note_ = social::add_button(
        *this, social::picture_button("res/pic/haoyoupaihang/btn_zhitiao.png", [this] { on_btn_note(); }),
        {0.08f * display.W(), 0.3f * display.H()});
    // The delete button is drawn grown, and shrinks while pressed.
    auto normal = Sprite::create("res/pic/haoyouScene/btn_delete.png");
    normal->set_scale(social::kPressedScale);
    auto remove_friend = Button::with_looks(normal, Sprite::create("res/pic/haoyouScene/btn_delete.png"), {},
                                            [this] { on_btn_delete_friend(); });
    delete_ = social::add_button(*this, remove_friend, {0.08f * display.W(), 0.2f * display.H()});
    social::add_button(*this, social::picture_button("res/pic/common/btn_goback2.png", [this] { on_btn_back(); }),
                       {0.08f * display.W(), 0.04f * display.H()});
}

// Makes a toggle of two pictures, each carrying an empty node of its own size. The texts go into
// these nodes, so update_self_panel can clear them and leave the pictures alone.
void FriendsScene::create_self_panel() {
    const DisplayManager& display = *DisplayManager::Inst();
    std::vector<Ref<Node>> states;
    const char* pictures[] = {"pic/haoyoupaihang/self_bg_nor.png", "pic/haoyoupaihang/self_bg_sel.png"};
    for (int state = 0; state < 2; ++state) {
        auto picture = Sprite::create(pictures[state]);
        auto contents = Node::create();
        contents->set_size(picture->size());
        self_contents_[state] = picture->add(contents);
        states.push_back(picture);
    }
    // Only a touch plays the sound; code that selects the panel calls on_btn_self_panel itself and
    // stays silent.
    auto toggle = Toggle::create(std::move(states), [this] {
        AudioManager::Inst()->common_effect();
        on_btn_self_panel();
    });
    // Anchored at its right edge, the panel ends flush with the screen whatever the width of the
    // picture.
    toggle->set_anchor({1, 0.5f});
    toggle->set_position({display.W(), 0.12f * display.H()});
    self_toggle_ = toggle.get();
    add(Menu::at_origin({toggle}));
}

// Ranks count from 1: the own id at index 2 gives 3. An empty ranking gives 1, and a ranking
// without the own id gives its size, so 5 foreign rows put the player at 5.
int FriendsScene::obtain_self_ranking() const {
    if (sorted_.empty()) return 1;
    const std::string& own = DataManager::Inst()->getLogin()->obtain_sid();
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        if (sorted_[i]->getShowID() == own) return static_cast<int>(i) + 1;
    }
    return static_cast<int>(sorted_.size());
}

void FriendsScene::update_self_panel(const ShowComp& own) {
    const int rank = obtain_self_ranking();
    // Both states are refilled, so the toggle shows the same figures whichever way it is flipped.
    // Clearing first keeps a second call from drawing over the old texts.
    for (int state = 0; state < 2; ++state) {
        Node& node = *self_contents_[state];
        node.remove_children();
        const bool selected = state == kSelected;
        FriendsListView::add_name(node, own.nickname(), selected);
        FriendsListView::add_flag(node, selected);
        FriendsListView::add_collected(node, own.collected(), selected);
        FriendsListView::add_ranking_num(node, rank, selected);
    }
    const int waiting = DataManager::Inst()->getSocial()->energy_could_take();
    energy_label_->set_text(fmt::format("{}/30", waiting));
    // With 12 gifts waiting the label reads 12/30 and the button stays as it was; with 0 it reads
    // 0/30 and the button is switched off.
    if (waiting < 1) take_energy_->set_enabled(false);
}

void FriendsScene::create_listview() {
    auto list = FriendsListView::create();
    list->on_send_energy = [this](const std::string& id) { send_energy(id); };
    // list_ is a weak reference because nc_friend_break_813 may remove the list while the screen
    // lives on, and without friends there is none from the start. Its users therefore test it
    // first.
    list_ = add(list);
}

void FriendsScene::create_empty_prompt() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto prompt = Node::create();
    // The lines stand at the top of their tall box, above the strangers button.
    prompt->add_at(
        Label::create("暫時還沒好友\n請去陌生人添加", social::font(20), {135, 108, 123}, {150, 250}, HAlign::Centre),
        {0.89f * display.W(), 0.5f * display.H() + 100});
    // Only sends the request; the strangers screen opens in nc_goto_strangers_802, which also
    // takes the overlay down.
    auto go = social::picture_button(
        "pic/haoyouScene/hy_stranger.png",
        [] {
            AudioManager::Inst()->common_effect();
            social::click(kScreen, "点击陌生人");
            Loading2::Inst()->show_loading();
            NetManager::Inst()->recommend_stranger_802();
        },
        DisplayManager::btn_scale());
    social::add_button(*prompt, go, {0.88f * display.W(), 0.58f * display.H()});
    empty_prompt_ = add(prompt);
}

void FriendsScene::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    observe(notify::kOnChangeShower, &FriendsScene::nc_change_shower);
    observe(reply_name(802), &FriendsScene::nc_goto_strangers_802);
    observe(reply_name(803), &FriendsScene::nc_send_energy_803);
    observe(reply_name(807), &FriendsScene::nc_take_energy_807);
    observe(reply_name(813), &FriendsScene::nc_friend_break_813);
    // A refused gift is over too, so that the next answer of the same command is not taken for it.
    observe(notify::kRequestGaveUp, [this](const Value& cid) {
        if (cid.as_int() == kMessageCommand) sending_energy_ = false;
    });
}

void FriendsScene::on_exit() {
    stop_observing();
    BaseScene::on_exit();
}

void FriendsScene::on_back() {
    if (back_key.press("FriendsScene")) on_back_key();
}

// The range is tested before the access, so -1 or an index past the end counts as not the player.
bool FriendsScene::is_self(int index) const {
    return index >= 0 && index < static_cast<int>(sorted_.size()) &&
           sorted_[index]->getShowID() == DataManager::Inst()->getLogin()->obtain_sid();
}

void FriendsScene::show_outfit(const OutfitDictionary& outfit) {
    shower_->change_shower(outfit);
}

void FriendsScene::show_friend_buttons(bool shown) {
    note_->set_visible(shown);
    delete_->set_visible(shown);
}

void FriendsScene::nc_change_shower(const Value& index) {
    const int i = index.as_int();
    // The toggle is set before the call because on_btn_self_panel acts on its state: here it takes
    // the second branch, which makes the panel touchable again and shows the friend buttons.
    self_toggle_->set_index(kNotSelected);
    on_btn_self_panel();
    // Stored even when out of range; the delete methods test it again before they use it.
    selected_ = i;
    if (i < 0 || i >= static_cast<int>(sorted_.size())) return;
    show_outfit(sorted_[i]->ondress());
    // Overrides the buttons shown a moment ago when the row is the player's own, as there is no
    // friend to write to or delete.
    show_friend_buttons(!is_self(i));
}

void FriendsScene::on_btn_self_panel() {
    social::click(kScreen, "点击自己");
    if (self_toggle_->index() == kSelected) {
        // A selected panel takes no touches, so it cannot be switched off by itself, only by
        // choosing a row.
        self_toggle_->set_enabled(false);
        if (FriendsListView* list = list_) list->unseleted_cells();
        show_outfit(own_profile().ondress());
        // selected_ still holds the last row here; hiding the buttons that act on it keeps it out
        // of reach.
        show_friend_buttons(false);
    } else {
        self_toggle_->set_enabled(true);
        show_friend_buttons(true);
    }
}

void FriendsScene::on_btn_take_energy() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击收体力");
    Loading2::Inst()->show_loading();
    NetManager::Inst()->take_energy_807();
}

void FriendsScene::nc_take_energy_807(const Value& info) {
    Loading2::Inst()->remove();
    update_self_panel(own_profile());
    const Vec2 from = take_energy_->to_stage(take_energy_->middle());
    // The start of the flight travels as text in braces: a button middle at (77, 256) on the stage
    // becomes {77.000000,256.000000}.
    post(notify::kNeedEnergyFly, Value::dict({{"num", records::reply_int(info["energy"])},
                                              {"from", fmt::format("{{{:f},{:f}}}", from.x, from.y)}}));
}

void FriendsScene::send_energy(const std::string& id) {
    // Raised before the request goes out, so that nc_send_energy_803 can tell this answer from
    // others of the same command; that method lowers it again.
    sending_energy_ = true;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->send_message_803(id, MessageKind::EnergyGift);
}

void FriendsScene::nc_send_energy_803() {
    // A friend request from the chat window answers with the same command; it is not a gift.
    if (!std::exchange(sending_energy_, false)) return;
    Loading2::Inst()->remove();
    PromptLayer::show("體力贈送成功~!");
    if (FriendsListView* list = list_) list->update_selected_cell();
}

void FriendsScene::on_btn_note() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击纸条");
    // Stored before the panel is created, so the choice is in place whenever the panel asks for
    // it.
    DataManager::Inst()->getSocial()->setSelectedFriend(selected_);
    auto panel = NotePanel::create();
    panel->setEntranceType(NotePanel::kFriend);
    add(panel, kNotePanelDepth);
}

// Only puts the question. The box has this screen as its delegate and answers through
// message_box_did_selected_button, where the request is sent.
void FriendsScene::on_btn_delete_friend() {
    AudioManager::Inst()->common_effect();
    if (selected_ < 0 || selected_ >= static_cast<int>(sorted_.size())) return;
    const std::string text = fmt::format("請確認是否刪除'{}'這個好友?", sorted_[selected_]->nickname());
    OVMessageBox::create_with_message(text.c_str(), this, OV_AVATAR_TYPE::None, OV_BUTTON_TYPE::YesNo, false)->show();
}

void FriendsScene::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    // The index is tested again because the ranking may have been replaced while the question
    // stood open. Any other answer sends nothing and just closes the box.
    if (type == OV_BUTTON_TYPE::YesNo && tag == OV_BUTTON_TAGS::Confirm && selected_ >= 0 &&
        selected_ < static_cast<int>(sorted_.size())) {
        social::click(kScreen, "删除好友");
        Loading2::Inst()->show_loading();
        NetManager::Inst()->friend_break_813(sorted_[selected_]->getShowID());
    }
    box->animation_out();
}

void FriendsScene::nc_friend_break_813() {
    Loading2::Inst()->remove();
    PromptLayer::show("操作成功~!");
    if (FriendsListView* list = list_) list->reload_all();
    sorted_ = DataManager::Inst()->getSocial()->sortedFriends();
    // The player's own rank may have changed with the list.
    update_self_panel(own_profile());
    // Selection returns to the top because the old index may now name someone else: once row 3 is
    // gone, the one from row 4 stands there, or nobody.
    if (sorted_.size() > 1) {
        selected_ = 0;
        nc_change_shower(0);
        return;
    }
    create_empty_prompt();
    self_toggle_->set_index(kSelected);
    on_btn_self_panel();
    // Removed last, since on_btn_self_panel above still clears the selection in it.
    if (FriendsListView* list = list_) list->remove();
}

void FriendsScene::nc_goto_strangers_802() {
    Loading2::Inst()->remove();
    auto strangers = StrangerScene::create();
    strangers->setEnterType(StrangerScene::kFromFriends);
    social::fade_to_layer(strangers);
}

// Also runs for the back key, by way of on_back_key.
void FriendsScene::on_btn_back() {
    AudioManager::Inst()->goback_effect();
    social::click(kScreen, "点击返回");
    back_key.reset();
    social::fade_to(HaoyouScene::scene());
}

}  // namespace vardel
