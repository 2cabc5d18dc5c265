/*
 * Runs the social hub: the player's dressed figure, a column of feature buttons, the chat window
 * and the sharing of a screenshot. A feature button puts up the loading overlay and sends a
 * request; its screen opens only when the answer reaches the callback observed in on_enter. The
 * ranking takes a longer path, 820 and then 806 if the friends are not loaded yet, and ranking_
 * tells the shared 806 callback which screen to open. Where Back leads depends on flags in
 * DataManager. Once the exit transition starts, answers are no longer observed.
 */
#include "scenes/social/HaoyouScene.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/ClothesComp.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/NewsComp.h"
#include "data/PlayerComp.h"
#include "data/SocialComp.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "net/WSManager.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/house/HomeLayer.h"
#include "scenes/social/FriendsScene.h"
#include "scenes/social/MessageLayer.h"
#include "scenes/social/NoteLayer.h"
#include "scenes/social/SocialWidgets.h"
#include "scenes/social/StrangerScene.h"
#include "scenes/social/chat/ChatPanel.h"
#include "scenes/social/ranking/RankListScene.h"
#include "ui/common/Loading2.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {

namespace {

constexpr auto kScreen = "好友界面";
constexpr float kFigureScale = 1.5f;
constexpr float kBadgeSeconds = 3;
constexpr int kBadgeTag = 7;
constexpr int kFriendMission = 4;
constexpr int kCommitExtraMission = 605;

struct FeatureButton {
    const char* picture;
    float x, y;
    void (HaoyouScene::*action)();
};

// Places are fractions of the screen: one column at 0.89 of the width, going down by 0.13 of the
// height from 0.59 to 0.07. The first two entries must stay first, because creat_view picks them
// by index as the buttons that carry badges.
constexpr FeatureButton kFeatures[] = {
    {"res/pic/haoyouScene/hy_xiaoxi.png", 0.89f, 0.59f, &HaoyouScene::xiaoxiCallBack},
    {"res/pic/haoyoupaihang/btn_zhitiao.png", 0.89f, 0.46f, &HaoyouScene::zhitiaoCallBack},
    {"res/pic/haoyouScene/hy_haoyou.png", 0.89f, 0.33f, &HaoyouScene::haoyouCallBack},
    {"res/pic/haoyouScene/hy_stranger.png", 0.89f, 0.2f, &HaoyouScene::strangerCallBack},
    {"res/pic/haoyouScene/hy_paihang.png", 0.89f, 0.07f, &HaoyouScene::paihangCallBack},
};

// Leaves the overlay up. Taking it down is up to the callback of the answer, so a request passed
// here needs one observed in on_enter.
void wait_and(void (NetManager::*request)()) {
    Loading2::Inst()->show_loading();
    (NetManager::Inst()->*request)();
}

void add_badge(Button& button) {
    // The tag marks a button that already has its badge; without this test the repeated
    // update_news_status would stack a new one every three seconds.
    if (button.child(kBadgeTag)) return;
    auto badge = Sprite::create("res/pic/new.png");
    badge->set_scale(1.5f);
    button.add_at(badge, {72, 92}, 1, kBadgeTag);
}

}  // namespace

Ref<Scene> HaoyouScene::scene() {
    return Scene::with(create());
}

HaoyouScene::HaoyouScene() {
    // Created first, as creat_Man and initClothes both draw into it. The body goes in before the
    // clothes.
    figure_ = add(Node::create(), 10);
    creat_view();
    creat_Man();
    initClothes();
    set_touch_enabled(false);
}

// Depths decide what covers what: background 0, the show and hide toggle 5, the figure 10, the
// share background 15, the menu 20.
void HaoyouScene::creat_view() {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("res/pic/haoyoupaihang/social_bg.png"), display.center(), 0);
    share_bg_ = add_at(Sprite::create("res/pic/baseScene/base_shareBg.png"), display.center(), 15);
    share_bg_->set_visible(false);

    std::vector<Ref<Node>> buttons;
    auto back = social::picture_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); });
    back->set_position({0.08f * display.W(), 0.04f * display.H()});
    buttons.push_back(back);
    std::vector<Button*> features;
    for (const FeatureButton& feature : kFeatures) {
        auto button = social::picture_button(feature.picture, [this, action = feature.action] { (this->*action)(); });
        button->set_position({feature.x * display.W(), feature.y * display.H()});
        features.push_back(button.get());
        buttons.push_back(button);
    }
    // The plain pointers rely on the buttons living on in the menu added at the end.
    messages_button_ = features[0];
    notes_button_ = features[1];
    auto chat = social::picture_button("res/pic/panel/chat/qipao.png", [this] { openChat(); });
    chat->set_position({0.075f * display.W(), 0.19f * display.H()});
    chat_bubble_ = chat.get();
    buttons.push_back(chat);
    main_menu_ = add(Menu::at_origin(buttons), 20);
}

void HaoyouScene::creat_Man() {
    const DisplayManager& display = *DisplayManager::Inst();
    OutfitRenderer::draw_body({figure_, 0.8f * display.W(), 0.3f * display.H(), kFigureScale});
}

void HaoyouScene::initClothes() {
    const DisplayManager& display = *DisplayManager::Inst();
    // Node, place and scale are the same as in creat_Man; a change to one alone would shift the
    // clothes off the body.
    const OutfitDrawing drawing = OutfitRenderer::draw_outfit(
        DataManager::Inst()->getClothes()->MyClothesTemp(),
        {figure_, 0.8f * display.W(), 0.3f * display.H(), kFigureScale}, {.blink_mode = MakeupBlinkMode::id_only});
    makeup_ = drawing.makeup.get();
}

void HaoyouScene::on_enter() {
    BaseScene::on_enter();
    observe(reply_name(804), &HaoyouScene::all_message_callback_804);
    observe(reply_name(808), &HaoyouScene::all_paper_callback_808);
    observe(reply_name(806), &HaoyouScene::all_friends_callback_806);
    observe(reply_name(802), &HaoyouScene::strangers_callback_802);
    observe(reply_name(820), &HaoyouScene::competition_callback_820);
    observe(reply_name(300), &HaoyouScene::rank_list_callback_300);
    observe(reply_name(600), &HaoyouScene::_600CallBack);
    observe(reply_name(605), &HaoyouScene::_605CallBack);
    observe(reply_name(321), &HaoyouScene::_321CallBack);
    observe(notify::kIosShareFinish, &HaoyouScene::iOS_share_finish);
    observe(notify::kOpenChat, &HaoyouScene::createChatPanel);
    observe(notify::kCloseChatpanel, &HaoyouScene::displayChatItem);
    // A refused commit would send Back to the same refusal for ever: the mission ends there, and the next Back leaves.
    // A commit that got no answer stays, so that Back sends it again.
    observe(notify::kRequestRefused, [](const Value& cid) {
        if (cid.as_int() == kCommitExtraMission) DataManager::Inst()->setTaskGameBool4(false);
    });
    // Run once by hand, or the badges would first show up after the three seconds of the timer.
    update_news_status();
    every(kBadgeSeconds, &HaoyouScene::update_news_status);
    // An outfit drawing may come without makeup, and then nothing blinks. The sprite has to be
    // handed over before blink is called.
    if (Sprite* makeup = makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup);
        DisplayManager::Inst()->blink();
    }
    // The chat window opens by itself once the fade in is over.
    after(social::kFadeSeconds, "open chat", [this] { openChat(); });
}

// Observing ends as the transition starts, not when it is over, so an answer that comes in during
// the fade cannot set off another change of scene. An open chat window is taken away at the same
// moment.
void HaoyouScene::on_exit_transition_start() {
    stop_observing();
    DisplayManager::Inst()->stopBlink();
    if (Node* panel = chat_panel()) panel->remove();
}

void HaoyouScene::on_exit() {
    stop_observing();
    BaseScene::on_exit();
}

void HaoyouScene::on_back() {
    if (back_key.press("HaoyouScene")) on_back_key();
}

// Badges are only added here. One that is up stays for the life of the screen, even if the count
// behind it falls back to zero.
void HaoyouScene::update_news_status() {
    const NewsComp& news = *DataManager::Inst()->getNews();
    if (news.M > 0) add_badge(*messages_button_);
    if (news.P != 0) add_badge(*notes_button_);
}

void HaoyouScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    social::click(kScreen, "点击返回");
    DataManager* store = DataManager::Inst();
    // An open friend mission comes before every other way out: Back sends the commit and stays
    // here, and _605CallBack leaves once the answer is in.
    if (store->getTaskGameBool4()) {
        Loading2::Inst()->show_loading();
        NetManager::Inst()->commit_extra_mission_605(store->getTaskTempID(), kFriendMission,
                                                     store->getTaskGameIndex4());
        return;
    }
    back_key.reset();
    if (store->getHomeBool()) {
        // The flag serves for one return only; cleared here, it does not send a later Back to the
        // home screen again.
        store->setHomeBool(false);
        stage().replace_scene(HomeLayer::scene(), 0.6f);
        return;
    }
    shell().go_to_hub();
}

void HaoyouScene::xiaoxiCallBack() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击消息");
    wait_and(&NetManager::all_messages_804);
}

void HaoyouScene::zhitiaoCallBack() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击纸条");
    wait_and(&NetManager::all_paper_808);
}

void HaoyouScene::haoyouCallBack() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击好友");
    wait_and(&NetManager::all_friends_806);
}

void HaoyouScene::strangerCallBack() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击陌生人");
    wait_and(&NetManager::recommend_stranger_802);
}

void HaoyouScene::paihangCallBack() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击排行");
    Loading2::Inst()->show_loading();
    // The argument is true as long as the rank info has not been loaded yet. The answer goes on in
    // competition_callback_820.
    NetManager::Inst()->competition_info_820(!DataManager::Inst()->getCompetition()->hasInitRankInfo());
}

void HaoyouScene::all_message_callback_804() {
    // The overlay stays on the hub through the fade and leaves with it, as no request is out any more.
    social::fade_to(MessageLayer::scene());
}

void HaoyouScene::all_paper_callback_808() {
    Loading2::Inst()->remove();
    social::fade_to(NoteLayer::scene());
}

// Common end of two paths: the friends button arrives with ranking_ false and gets the friends
// screen, the ranking button with ranking_ true and gets the rank list.
void HaoyouScene::all_friends_callback_806() {
    Loading2::Inst()->remove();
    if (ranking_) {
        DataManager::Inst()->setComeFrom("social");
        social::fade_to_layer(RankListScene::create());
    } else {
        social::fade_to(FriendsScene::scene());
    }
    // Lowered again, or the next press on the friends button would open the rank list.
    ranking_ = false;
}

void HaoyouScene::strangers_callback_802() {
    Loading2::Inst()->remove();
    auto strangers = StrangerScene::create();
    strangers->setEnterType(StrangerScene::kFromHub);
    social::fade_to_layer(strangers);
}

void HaoyouScene::competition_callback_820() {
    ranking_ = true;
    // With the friends already in the store no request is needed, and the callback is called as if
    // the answer had just come. Otherwise 806 is asked for and the same callback runs later, under
    // the overlay that is still up.
    if (DataManager::Inst()->getSocial()->getHasInitFriends()) return all_friends_callback_806();
    NetManager::Inst()->all_friends_806();
}

void HaoyouScene::rank_list_callback_300() {
    // When ranking_ is set, the 820 callback has already seen to the friends, and a second request
    // would be one too many.
    if (!ranking_) NetManager::Inst()->all_friends_806();
}

void HaoyouScene::open_task_hub() {
    Loading2::Inst()->remove();
    // The phase is set to the player's current one before the task screen is created, so the
    // screen finds it in place.
    DataManager::Inst()->setTaskPhase(DataManager::Inst()->getPlayer()->phase);
    stage().replace_scene(Scene::with(TaskScene::create(false)), 0.6f);
}

void HaoyouScene::_600CallBack() {
    open_task_hub();
}

void HaoyouScene::_605CallBack() {
    // backCallBack returned early when it sent the commit, without resetting the key, so that is
    // made up for here.
    back_key.reset();
    open_task_hub();
}

// Builds the share flow at the first answer and keeps it; later answers only place the button
// again. Before the capture the interface is hidden and the share background shown, and the
// polling afterwards undoes both. The callbacks hold a plain pointer to this screen, which owns
// the flow.
void HaoyouScene::_321CallBack() {
    if (!share_) {
        share_ = std::make_unique<ShareFlow>(ShareFlow::Host{
            .screen = this,
            .kind = 1,
            .before_capture =
                [this] {
                    hiddenCallback2();
                    share_bg_->set_visible(true);
                },
            .each_poll =
                [this] {
                    // The interface comes back at the first tick after the screenshot; the toggle stays as it is.
                    main_menu_->set_visible(true);
                    share_bg_->set_visible(false);
                    if (Node* panel = chat_panel()) panel->set_visible(true);
                    openBaseScene();
                },
            .on_outcome =
                [](bool shared) {
                    log_info("{}",
                             shared ? "《《《《《《 分享成功 》》》》》》》" : "《《《《《《 分享失败 》》》》》》》");
                },
        });
    }
    share_->place_button();
}

void HaoyouScene::shareCallBack() {
    // There is nothing to share with until the first 321 answer has built the flow.
    if (share_) share_->share();
}

// Restores the interface after a share and reports it; the answer comes back to _321CallBack,
// which places the share button anew.
void HaoyouScene::iOS_share_finish() {
    openCallback2();
    Loading2::Inst()->show_loading();
    NetManager::Inst()->daily_share_321();
}

void HaoyouScene::openChat() {
    social::click(kScreen, "点击聊天");
    AudioManager::Inst()->comfirm_effect();
    DataManager::Inst()->setChatOut(false);
    // With the socket up the window opens at once. Otherwise this only starts the connection, and
    // the window follows when kOpenChat is posted, which on_enter ties to createChatPanel.
    if (WSManager::Inst()->isConnected()) return createChatPanel();
    WSManager::Inst()->connect();
}

void HaoyouScene::createChatPanel() {
    // One window at most, however often the socket reopens.
    if (chat_panel()) return;
    add(ChatPanel::create(false), kChatPanelDepth, kChatPanelTag);
    // Bubble and window stand in for each other: the bubble goes as the window comes, and
    // displayChatItem brings it back when the window closes.
    chat_bubble_->set_visible(false);
}

void HaoyouScene::displayChatItem() {
    // Flips the state instead of setting it, so it counts on the bubble being hidden when the
    // close notification arrives, as createChatPanel leaves it.
    chat_bubble_->set_visible(!chat_bubble_->is_visible());
}

// Covers the menu, an open chat window and the parts of the base class. The toggle sits in a menu
// of its own and is left alone, which keeps a way back while all else is hidden.
void HaoyouScene::show_interface(bool shown) {
    main_menu_->set_visible(shown);
    if (Node* panel = chat_panel()) panel->set_visible(shown);
    shown ? openBaseScene() : hideBaseScene();
}

// Both toggles share one place and one tag, so the callers remove the old one first; otherwise two
// buttons would lie on top of each other.
void HaoyouScene::add_toggle(const char* picture, void (HaoyouScene::*action)()) {
    const DisplayManager& display = *DisplayManager::Inst();
    auto toggle = social::picture_button(picture, [this, action] { (this->*action)(); });
    toggle->set_position({0.92f * display.W(), 0.85f * display.H()});
    add(Menu::at_origin({toggle}), 5, kToggleTag);
}

// Swaps the toggle for the one that leads to openCallback2, so that each press offers the opposite
// step.
void HaoyouScene::hiddenCallback2() {
    remove_child(kToggleTag);
    show_interface(false);
    add_toggle("res/pic/haoyouScene/hy_show.png", &HaoyouScene::openCallback2);
}

void HaoyouScene::openCallback2() {
    remove_child(kToggleTag);
    // The one difference from openCallback, which leaves the share background as it is.
    share_bg_->set_visible(false);
    show_interface(true);
    add_toggle("res/pic/haoyouScene/hy_hidden.png", &HaoyouScene::hiddenCallback2);
}

void HaoyouScene::openCallback() {
    remove_child(kToggleTag);
    add_toggle("res/pic/haoyouScene/hy_hidden.png", &HaoyouScene::hiddenCallback2);
    show_interface(true);
}

// Hides the interface without changing the toggle; openCallback is the counterpart that shows it
// again.
void HaoyouScene::hiddenCallback() {
    show_interface(false);
}

}  // namespace vardel
