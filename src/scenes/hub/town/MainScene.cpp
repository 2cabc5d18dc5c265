/*
 * Connects the town hub to the rest of the game: a tap goes through `tapped` or a check of
 * `tap_valid`, usually sends a numbered request through NetManager, and the handler registered for
 * that number opens a panel or replaces the scene. `on_enter` registers those handlers and
 * `on_exit` removes them, so replies are handled here only in between. Some requests serve two
 * features, and `story_first`, `home_pending` and `pk_requested` tell the shared reply handler
 * which way to go; a method that starts such a chain must set its flags before it asks. Where the
 * data is already loaded, a tap may call the reply handler directly. The constructor also starts a
 * poll that confirms finished payments with the server.
 */
#include "scenes/hub/town/MainScene.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Analytics.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/house/HomeLayer.h"
#include "scenes/company/mystery/MysteryLayer.h"
#include "scenes/hub/gacha/GashaponScene.h"
#include "scenes/hub/gacha/RewardLayer.h"
#include "scenes/hub/mail/MailPanel.h"
#include "scenes/hub/recharge/TotalRechargePanel.h"
#include "scenes/hub/sale/SalesPromotionLayer.h"
#include "scenes/hub/shop/MonthCardLayer.h"
#include "scenes/hub/shop/PaymentBridge.h"
#include "scenes/hub/signin/NewSignin7Panel.h"
#include "scenes/hub/signin/Signin7Panel.h"
#include "scenes/hub/signin/TempSignin.h"
#include "scenes/hub/town/DragLayer.h"
#include "scenes/hub/town/EnergyLargessPanel.h"
#include "scenes/hub/town/OperationPanel.h"
#include "scenes/hub/welfare/WelfarePanel.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/duel/pkScene.h"
#include "scenes/social/ranking/RankListScene.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/Waiting.h"
#include "ui/entry/GuideLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

constexpr auto kScreen = "主界面";
constexpr float kFadeSeconds = 0.6f;
constexpr int kRewardDepth = 100;
constexpr float kPollSeconds = 1.0f;
constexpr float kSenderPause = 1.0f;
// Compared with ConfigManager's `can` in `moneyUpdateStatus`, where it decides how a failed
// payment is treated.
constexpr int kDiamondChannel = 200;
/// The guide value of the tutorial's step 5 while the hub shows it.
constexpr int kGuideCompanyAgain = 100;

DataManager& store() {
    return *DataManager::Inst();
}

Loading2& overlay() {
    return *Loading2::Inst();
}

// Takes ownership of the next scene. A few handlers call `replace_scene` themselves, two of them
// without a fade time, so a change here does not reach every exit from the hub.
void fade_to(Ref<Scene> next) {
    stage().replace_scene(std::move(next), kFadeSeconds);
}

}  // namespace

Ref<Scene> MainScene::scene() {
    auto scene = Scene::create();
    scene->add(create());
    // Read after `create()`, because the constructor can rewrite the player's guide value. Steps 0
    // and 9 get the drag layer; at other steps the hub stands alone in its scene.
    const int step = store().current_guide_step();
    if (step == 0 || step == 9) scene->add(DragLayer::create());
    return scene;
}

Ref<MainScene> MainScene::create() {
    return make<MainScene>();
}

MainScene::MainScene() {
    open_analytics_account();
    // Runs before the first look at the tutorial step, since it can put the guide value back to 1.
    creat_guideBool();
    menu_shown = store().current_guide_step() != 6;
    creat_view();
    every(0, &MainScene::update);

    auto* player = store().getPlayer();
    switch (store().current_guide_step()) {
        case 1:
            add(GuideLayer::create_with_guide(1), GuideLayer::kDepth, GuideLayer::GUIDE_LAYER_TAG);
            break;
        // The guide value becomes 100 while this layer is up. `richangMethods` turns it back into
        // 5 before the value goes to the server, so the two places must change together.
        case 5:
            player->setGuide(kGuideCompanyAgain);
            add(GuideLayer::create_with_guide(kGuideCompanyAgain), GuideLayer::kDepth, GuideLayer::GUIDE_LAYER_TAG);
            break;
        // Unlike steps 1 and 5, these hand the player's own guide value to the layer instead of a
        // fixed number.
        case 6:
        case 8:
            add(GuideLayer::create_with_guide(player->getGuide()), GuideLayer::kDepth, GuideLayer::GUIDE_LAYER_TAG);
            break;
        default:
            break;
    }
    report_player_to_channel();
    reset_daily_gacha_counts();
    // Starts with the hub, not with a purchase, so that a payment already finished elsewhere is
    // picked up. `moneyUpdateStatus` cancels it as soon as it has settled a status or finds none.
    every(kPollSeconds, &MainScene::moneyUpdateStatus);
}

void MainScene::open_analytics_account() {
    auto* player = store().getPlayer();
    const std::string& sid = store().getLogin()->obtain_sid();
    // The flag is cleared first, so the starting diamonds are reported as a reward once; later
    // hubs take the other branch and only refresh the level. The level is the mission number less
    // one: a player on mission 5 is reported at level 4.
    if (store().getInit_TalkingBool()) {
        store().setInit_TalkingBool(false);
        store().onReward(player->diam, fmt::format("初始化贈予{}鑽石", player->diam));
        store().setTaskTalkingdataID(player->mission - 1);
        auto* account = TDAccount::setAccount(sid);
        account->setGender(0);
        account->setAccountType(1);
        account->setLevel(store().getTaskTalkingdataID());
        account->setAccountName(store().getShow()->nickname());
    } else {
        store().setTaskTalkingdataID(player->mission - 1);
        TDAccount::setAccount(sid)->setLevel(store().getTaskTalkingdataID());
    }
}

void MainScene::creat_guideBool() {
    auto& flags = store().guideBool;
    // Both ends are included: `clear(0, 3)` resets four flags. The highest index used below is 72,
    // so `guideBool` needs at least 73 entries.
    const auto clear = [&flags](int from, int to) {
        for (int i = from; i <= to; ++i) flags[i] = false;
    };
    auto* player = store().getPlayer();
    switch (player->getGuide()) {
        case 1:
            clear(0, 3);
            break;
        // A tutorial left at 2, 3 or 4 starts over at 1, but with flags 0 and 1 already set. Flags
        // 13 to 19 lie between the two cleared ranges and keep their values.
        case 2:
        case 3:
        case 4:
            player->setGuide(1);
            flags[0] = flags[1] = true;
            clear(2, 12);
            clear(20, 27);
            break;
        case 5:
            clear(28, 32);
            break;
        case 6:
            clear(33, 42);
            break;
        case 7:
            clear(43, 52);
            break;
        case 8:
            clear(53, 62);
            break;
        case 9:
            clear(63, 72);
            break;
        // Guide values without a case, such as 0 or the temporary 100, leave the flags as they
        // are.
        default:
            break;
    }
}

void MainScene::report_player_to_channel() {
    // The setters fill in the player's data before `setData` is called with its number, so in
    // cases 1 and 2 this runs first.
    const auto send_player = [] {
        auto* player = store().getPlayer();
        JNIController::setUserId(store().getLogin()->obtain_sid());
        JNIController::setPlayerName(store().getShow()->nickname());
        JNIController::setPlayerLevel(fmt::format("{}", player->phase));
        JNIController::setPlayerGold(fmt::format("{}", player->diam));
    };
    const bool told = settings().get_bool(setting::kCreatName);
    switch (ConfigManager::Inst()->baiOrYijie) {
        case 1:
            send_player();
            // The stored setting outlives the hub: the first report sends 1, and later hubs send
            // 5, followed half a second later by 3 from `setStartGameData`.
            if (!told) {
                store_setting(setting::kCreatName, true);
                JNIController::setData(1);
            } else {
                JNIController::setData(5);
                after(0.5f, &MainScene::setStartGameData);
            }
            JNIController::isExtendData();
            break;
        case 2:
            send_player();
            if (!told) {
                store_setting(setting::kCreatName, true);
                JNIController::setData(1);
            } else if (!store().getYuwanBool()) {
                store().setYuwanBool(true);
                after(0.5f, &MainScene::setStartGameData);
            }
            break;
        case 3:
            JNIController::setUserId(store().getLogin()->obtain_sid());
            break;
        default:
            break;
    }
}

void MainScene::setStartGameData() {
    JNIController::setData(3);
}

void MainScene::reset_daily_gacha_counts() {
    const int today = host().clock->today().day;
    // With "14" stored and the 15th as today, the day is replaced and both counts return to "0";
    // another hub on the 15th leaves them alone. A missing entry reads as "0", which is no day of
    // the month, so the first run resets too.
    if (settings().get_string(setting::kTmMDay, "0") != fmt::format("{}", today)) {
        settings().set(setting::kTmMDay, fmt::format("{}", today));
        settings().set(setting::kTmOne, "0");
        settings().set(setting::kTmTen, "0");
    }
    settings().flush();
}

Scene* MainScene::hub_scene() {
    // The qualifier is needed: the static `MainScene::scene()` hides the inherited method of that
    // name, and an unqualified call would build a second hub instead of finding the scene this one
    // is in.
    return Node::scene();
}

// The stage.

void MainScene::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    set_tilt_enabled(true);
    if (AudioManager::Inst()->getCurBGM() != "MAIN") AudioManager::Inst()->play_main_bgm();
    // Comes before the tryst request at the end of this method, so that its reply finds a handler.
    observe_replies();
    update_news_status();
    check_free_gashapon();
    every(1.0f, &MainScene::check_welfare_new);
    // Starts a fresh pulse cycle with every plate in random order. This must be done before the
    // first `delayPlay`, which comes three seconds later.
    setArrPlay(rand_array(plates));
    // The repeating timer is started inside the delayed one, so the ten-second rhythm counts from
    // the first pulse and not from entry.
    after(3.0f, "first_pulse", [this] {
        delayPlay(0);
        every(10.0f, &MainScene::delayPlay);
    });
    // Held back during the tutorial: only step 0 starts the sequence.
    if (store().current_guide_step() == 0) start_arrival_sequence();
    checkVersion();
    showTrystEntrance();
    NetManager::Inst()->fetch_tryst_info_620();
}

void MainScene::on_exit() {
    // Undoes `observe_replies` before the base class leaves. Since `on_enter` registers the whole
    // set each time, handlers left in place would answer twice after a second entry.
    stop_observing();
    cancel_timers();
    BaseScene::on_exit();
}

void MainScene::observe_replies() {
    Waiting::on_reply(*this, 302, [this] { nc_signin_info_302(); });
    Waiting::on_reply(*this, 304, [this] { nc_recharge_info_304(); });
    Waiting::on_reply(*this, 306, [this] { nc_gashapon_info_306(); });
    observe(reply_name(400), [this] { _huanzhuangCallBack(); });
    observe(reply_name(500), [this] { _500CallBack(); });
    observe(reply_name(504), [this] { _504CallBack(); });
    observe(reply_name(600), [this] { _600CallBack(); });
    Waiting::on_reply(*this, 610, [this] { nc_fetch_mystery_info_610(); });
    Waiting::on_reply(*this, 630, [this] { nc_welfare_user_info(); });
    observe(reply_name(700), [this] { all_mail_callback_700(); });
    observe(reply_name(704), [this] { _704CallBack(); });
    Waiting::on_reply(*this, 800, [this] { social_info_callback_800(); });
    observe(reply_name(806), [this] { all_friends_callback_806(); });
    observe(reply_name(820), [this] { competition_callback_820(); });
    observe(reply_name(905), [this] { _905CallBack(); });
    observe(reply_name(620), [this] { after_fetch_tryst_info_620(); });
    observe(reply_name(621), [this] { after_start_tryst_621(); });
    observe(reply_name(171), [this] { _171CallBack(); });
    observe(reply_name(173), [this] { _173CallBack(); });
    Waiting::on_reply(*this, 312, [this] { nc_signin_info_312(); });
    observe(reply_name(340), [this] { nc_temp_signin_info_340(); });
    Waiting::on_reply(*this, 160, [this] { _160CallBack(); });
    observe(notify::kUpdateNewsStatus, &MainScene::update_news_status);
    observe(notify::kCheckFreeGashapon, &MainScene::check_free_gashapon);
    observe(notify::kWhenSignin7Exit, &MainScene::check_dailysignin);
    // From here to the energy notice, notifications reuse the tap handlers with no sender. They
    // are therefore refused while `tap_valid` is false, and those that go through `tapped` are
    // also counted as clicks.
    observe(notify::kDailysigninPanelExit, [this] { purchaseAchievementCallBack(); });
    observe(notify::kNeedShowSignin7, [this] { qiandaoCallBack(); });
    observe(notify::kNeedShowGashapon, [this] { gashaponCallBack(); });
    observe(notify::kNeedShowRecharte, [this] { purchaseAchievementCallBack(); });
    observe(notify::kNeedShowEnergyGarless, [this] { energyLargessCallBack(); });
    observe(notify::kTouchBegin, &MainScene::check_begin_position);
    observe(notify::kDraging, &MainScene::change_position);
    observe(notify::kEffective, &MainScene::setIsEffective);
    observe(notify::kGuideRichangMethods, &MainScene::richangMethods);
    observe(notify::kGuideIsTxtBar, &MainScene::isTxt_Bar);
    observe(notify::kLinshiMethod, &MainScene::linshiMethod);
}

void MainScene::on_tilt(Vec2 gravity) {
    didAccelerate(gravity);
}

void MainScene::didAccelerate(Vec2 gravity) {
    // Nothing that the hub shows follows it.
    accelerometer_x = gravity.x * 50;
}

void MainScene::on_back() {
    const int step = store().current_guide_step();
    // During steps 1 to 6 the key is ignored before `back_key` hears of it, so a press in the
    // tutorial cannot count towards leaving the game.
    if (step >= 1 && step <= 6) return;
    const bool acts = back_key.press("MainScene");
    if (!acts) return;
    const auto send_player = [] {
        auto* player = store().getPlayer();
        JNIController::setUserId(store().getLogin()->obtain_sid());
        JNIController::setPlayerName(store().getShow()->nickname());
        JNIController::setPlayerLevel(fmt::format("{}", player->phase));
        JNIController::setPlayerGold(fmt::format("{}", player->diam));
    };
    // Settings 0 to 2 hand over the player's data and `setData(4)` before the exit call, while 3
    // goes straight to it. The exit argument is 0 only for setting 0. Any other value ends here
    // with the press used up and no exit.
    switch (ConfigManager::Inst()->baiOrYijie) {
        case 0:
        case 1:
        case 2:
            send_player();
            JNIController::setData(4);
            back_key.reset();
            JNIController::exitGame(ConfigManager::Inst()->baiOrYijie == 0 ? 0 : 1);
            break;
        case 3:
            back_key.reset();
            JNIController::exitGame(1);
            break;
        default:
            break;
    }
}

// Taps.

bool MainScene::tapped(const char* action) {
    // Reported before the check, so the analytics also count taps that go no further. Callers must
    // stop on false; `tap_valid` belongs to the drag state.
    store().onClick(kScreen, action);
    return tap_valid;
}

void MainScene::afterMenuItemCalled(Button* sender) {
    if (!sender) return;
    sender->set_enabled(false);
    // Held weakly because the scene, and the button with it, may be gone before the second is
    // over. A null sender, as notifications pass it, has already returned above.
    Weak<Button> item = sender;
    later(kSenderPause, [item] {
        if (item) item->set_enabled(true);
    });
}

void MainScene::paihangCallBack() {
    if (!tapped("点击排行")) return;
    // Ranking and duel share request 820, so each states its choice before asking. Left true from
    // an earlier duel, the flag would send this tap to the duel scene.
    pk_requested = false;
    overlay().show_loading();
    NetManager::Inst()->competition_info_820(!store().getCompetition()->hasInitRankInfo());
}

void MainScene::onPkCalled() {
    if (!tap_valid) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    pk_requested = true;
    NetManager::Inst()->competition_info_820(!store().getCompetition()->hasInitRankInfo());
}

void MainScene::competition_callback_820() {
    // The flag is not cleared here; both senders of this request set it afresh.
    if (pk_requested) {
        overlay().remove();
        store().setPkBool(false);
        fade_to(pkScene::scene());
        return;
    }
    // The ranking list also needs the friends. When they are loaded, the 806 handler is called
    // directly as the last step; otherwise its reply brings it in.
    if (store().getSocial()->getHasInitFriends()) return all_friends_callback_806();
    NetManager::Inst()->all_friends_806();
}

void MainScene::all_friends_callback_806() {
    overlay().remove();
    store().setComeFrom("main");
    fade_to(Scene::with(RankListScene::create()));
}

void MainScene::ask_for_tasks() {
    overlay().show_loading();
    // Two roads to the task hub: with stories loaded, 600 alone; without them, 500 and then 600.
    // `story_first` marks the second, as a bare 500 reply would open the story scene.
    if (store().getStory()->has_init_story()) {
        NetManager::Inst()->completed_mission_600();
    } else {
        story_first = true;
        NetManager::Inst()->completed_story_500();
    }
}

void MainScene::richangCallBack() {
    if (!tapped("点击日常")) return;
    // Each building sets the chain afresh: a flag left by a refused request would send a later tap to the wrong screen
    // (the story car to the task hub, the company to the house).
    home_pending = false;
    story_first = false;
    ask_for_tasks();
}

void MainScene::_500CallBack() {
    // Also called directly by `juqingCallBack`, which clears the flag first so that the story
    // scene opens. The flag is dropped before the next request, so it diverts one reply only.
    if (story_first) {
        story_first = false;
        overlay().show_loading();
        NetManager::Inst()->completed_mission_600();
        return;
    }
    AudioManager::Inst()->comfirm_effect();
    fade_to(QingjingScene::scene());
}

void MainScene::_600CallBack() {
    overlay().remove();
    // The house tap borrows this reply and goes on to 704, putting the overlay straight back up.
    // Without the flag, the same reply opens the task hub.
    if (home_pending) {
        home_pending = false;
        overlay().show_loading();
        NetManager::Inst()->home_info_704(!store().getHome()->has_init_house_template());
        return;
    }
    AudioManager::Inst()->comfirm_effect();
    // Sets the phase from the player before the task scene is built.
    store().setTaskPhase(store().getPlayer()->phase);
    stage().replace_scene(Scene::with(TaskScene::create(false)), 0.6f);
}

void MainScene::huodongCallBack() {
    if (!tapped("点击活动")) return;
    AudioManager::Inst()->comfirm_effect();
    OperationPanel::show();
    // The sprite is held weakly, so it is checked before use. It swells to 1.03 and returns to 1
    // within 0.3 seconds.
    if (Sprite* label = balloon_label_) {
        label->run(act::sequence({act::scale_to(0.15f, 1.03f), act::scale_to(0.15f, 1)}));
    }
}

void MainScene::haoyouCallBack() {
    if (!tapped("点击好友")) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    NetManager::Inst()->social_info_800();
    if (Sprite* sign = coffee_sign_) sign->run(act::sequence({act::scale_to(0.15f, 1.03f), act::scale_to(0.15f, 1)}));
}

void MainScene::social_info_callback_800() {
    fade_to(HaoyouScene::scene());
}

void MainScene::homeCallBack() {
    if (!tapped("点击home")) return;
    story_first = false;
    // With stories loaded the road is 600, then 704 through `_600CallBack`; otherwise 704 is asked
    // for at once. In that second case `home_pending` must be false, or a later 600 reply meant
    // for the tasks would lead to the house.
    if (store().getStory()->has_init_story()) {
        home_pending = true;
        overlay().show_loading();
        NetManager::Inst()->completed_mission_600();
        return;
    }
    home_pending = false;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    NetManager::Inst()->home_info_704(!store().getHome()->has_init_house_template());
}

void MainScene::_704CallBack() {
    overlay().remove();
    stage().replace_scene(HomeLayer::scene(), 0.6f);
}

void MainScene::youjianCallBack() {
    if (!tapped("点击邮件")) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    NetManager::Inst()->all_mails_700();
}

void MainScene::all_mail_callback_700() {
    // Takes away whatever hangs on the envelope once the mails have arrived, not at the tap, so a
    // request that fails leaves it in place.
    if (Sprite* envelope = envelope_) envelope->remove_children();
    overlay().remove();
    const auto* display = DisplayManager::Inst();
    // The starting point is a fraction of the display: at 1000 by 2000 it is (930, 1700).
    MailPanel::create()->show_from({0.93f * display->W(), 0.85f * display->H()});
}

void MainScene::huanzhuangCallBack() {
    if (!tapped("点击换装")) return;
    // Told at once, not when the wardrobe opens: a list that comes late would have the tutorial offer this tap again,
    // and the wardrobe would then open with its own part of the tutorial not started.
    if (store().current_guide_step() == 6) post(notify::kCloseSwallowEnabled);
    // Loaded clothes need no request, so the handler of reply 400 is called directly and no
    // overlay goes up.
    if (store().getClothes()->initialised) return _huanzhuangCallBack();
    overlay().show_loading();
    NetManager::Inst()->owned_clothes_400();
}

void MainScene::_huanzhuangCallBack() {
    AudioManager::Inst()->comfirm_effect();
    store().setClothesBool(true);
    fade_to(Scene::with(ClothesScene::create_with_type(2, 0, 0)));
}

void MainScene::juqingCallBack() {
    if (!tapped("点击剧情")) return;
    story_first = false;
    home_pending = false;
    if (store().getStory()->has_init_story()) return _500CallBack();
    overlay().show_loading();
    NetManager::Inst()->completed_story_500();
}

void MainScene::juqing_vipCallBack() {
    if (!tapped("点击vip剧情")) return;
    // Phase 1 gets the prompt; phase 2 and above go on. The check comes before the loaded-story
    // shortcut, so loaded data does not get round it.
    if (store().getPlayer()->phase < 2) return PromptLayer::show("二級公司開啟");
    if (store().getStory()->has_init_story2()) return _504CallBack();
    overlay().show_loading();
    NetManager::Inst()->completed_story2_504();
}

void MainScene::_504CallBack() {
    AudioManager::Inst()->comfirm_effect();
    fade_to(VipQingjingScene::scene());
}

void MainScene::qiandaoCallBack(Button* sender) {
    if (!tapped("点击签到")) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    // The argument is true while the sign-in template has not been loaded. The requests for the
    // house, recharge, gashapon and mystery screens use the same pattern with their own data.
    NetManager::Inst()->signin7_info_302(!store().getSignin()->has_init_signin7_template());
    afterMenuItemCalled(sender);
}

void MainScene::nc_signin_info_302() {
    // Added to the scene that holds the hub, not to the hub itself, as are the other panels that
    // receive `hub_scene()`.
    Signin7Panel::show(hub_scene());
}

void MainScene::purchaseAchievementCallBack() {
    if (!tap_valid) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    NetManager::Inst()->purchase_achievement_info_304(
        !store().getOperation()->has_init_purchase_achievement_template());
}

void MainScene::nc_recharge_info_304() {
    TotalRechargePanel::show();
}

void MainScene::welfareCallBack(Button* sender) {
    if (!tapped("点击福利")) return;
    overlay().show_loading();
    AudioManager::Inst()->comfirm_effect();
    NetManager::Inst()->welfare_info_630();
    afterMenuItemCalled(sender);
}

void MainScene::nc_welfare_user_info() {
    WelfarePanel::show();
    // Sent once the panel is open. `observe_replies` registers no handler for 640, so nothing
    // there waits for the answer.
    NetManager::Inst()->achievement_info_640(true);
}

void MainScene::energyLargessCallBack(Button* sender) {
    if (!tapped("点击体力福利")) return;
    // Opens without a request or an overlay, unlike the sign-in and welfare buttons.
    EnergyLargessPanel::show(hub_scene());
    afterMenuItemCalled(sender);
}

void MainScene::gashaponCallBack() {
    if (!tapped("点击扭蛋")) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    NetManager::Inst()->gashapon_info_306(!store().getOperation()->has_init_gashapon_template());
}

void MainScene::nc_gashapon_info_306() {
    stage().replace_scene(GashaponScene::scene());
}

void MainScene::onEventCallback() {
    if (!tap_valid) return;
    AudioManager::Inst()->comfirm_effect();
    overlay().show_loading();
    NetManager::Inst()->fetch_mystery_info_610(!store().getMystery()->hasInitAchvTemplate());
}

void MainScene::nc_fetch_mystery_info_610() {
    overlay().remove();
    MysteryLayer::show(hub_scene());
}

void MainScene::monthCallBack() {
    // Goes onto the hub node itself at its own depth, and does not look at `tap_valid`.
    add(MonthCardLayer::create(), kMonthCardDepth);
}

void MainScene::nc_signin_info_312() {
    NewSignin7Panel::show(hub_scene());
}

void MainScene::show_guoqing_signin() {
    NetManager::Inst()->temp_signin_info_340();
}

void MainScene::nc_temp_signin_info_340() {
    TempSignin::show(hub_scene());
}

void MainScene::xianshiCallBack() {
    overlay().show_loading();
    NetManager::Inst()->flash_sale_today_160();
}

void MainScene::_160CallBack() {
    stage().replace_scene(SalesPromotionLayer::scene());
}

void MainScene::renwuCallBack() {
    AudioManager::Inst()->comfirm_effect();
}

OutfitPlacement MainScene::figure_placement() const {
    // Shared by `creat_Man` and `initClothes`, so that body and outfit get the same place and
    // scale. Both check `figure_` first, because the hub works without a figure.
    const auto* display = DisplayManager::Inst();
    return {figure_, 0.65f * display->W(), 0.5f * display->H(), 1};
}

void MainScene::creat_Man() {
    if (figure_) OutfitRenderer::draw_body(figure_placement());
}

void MainScene::initClothes() {
    if (figure_) OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), figure_placement());
}

void MainScene::gengxin(float) {
    constexpr float kReach = 70;
    Node* figure = figure_;
    if (!figure) return;
    const Vec2 centre = DisplayManager::Inst()->center();
    // `didAccelerate` multiplies the tilt by 50, so 0.5 moves the figure 25 points from the
    // centre, and the 70-point limit is met at 1.4. Height stays at the centre.
    const float x = std::clamp(centre.x + accelerometer_x, centre.x - kReach, centre.x + kReach);
    figure->run(act::move_to(0.1f, {x, centre.y}));
}

void MainScene::linshiMethod(const Value& rewards) {
    add(RewardLayer::create_with_index(rewards), kRewardDepth);
}

// The tutorial.

void MainScene::richangMethods() {
    auto* player = store().getPlayer();
    // Guide 1 moves on to 2, and the temporary 100 goes back to 5, so the server is told 5 and not
    // the display value. Any other value is sent unchanged. The tasks are asked for only when
    // reply 905 arrives.
    if (player->getGuide() == 1) {
        player->setGuide(2);
        store().onEvent("引导事件", "引导界面", "完成引导第1步");
    } else if (player->getGuide() == kGuideCompanyAgain) {
        player->setGuide(5);
    }
    overlay().show_loading();
    NetManager::Inst()->update_guide_905(player->getGuide());
}

void MainScene::_905CallBack() {
    // Cleared as a tap on the company clears them, so that the tutorial ends up in the task hub
    // whatever was requested before.
    home_pending = false;
    story_first = false;
    ask_for_tasks();
}

void MainScene::isTxt_Bar() {
    constexpr int kHintBarTag = 4548471;
    if (store().current_guide_step() != 8) return;
    // The bar is found by its tag among the hub's direct children, and nothing happens when there
    // is none. One round of the double swell and its rest lasts 1.2 seconds.
    if (Node* bar = child(kHintBarTag)) {
        bar->run(act::forever(act::sequence({act::scale_to(0.2f, 1.02f), act::scale_to(0.1f, 1),
                                             act::scale_to(0.2f, 1.02f), act::scale_to(0.1f, 1), act::delay(0.6f)})));
    }
}

// Payment.

void MainScene::moneyUpdateStatus(float) {
    // Each branch below ends the poll; a status that matches none leaves it running for another
    // look a second later.
    const int status = JNIController::getSmsStatus();
    if (status == 0) {
        // The overlay of a request still on its way is that request's to end: the player could otherwise send it again.
        if (NetManager::Inst()->requests_out() == 0) overlay().remove();
        return cancel(&MainScene::moneyUpdateStatus);
    }
    // Must stand before the range check below, which takes in 2 as well: on this channel 2 is
    // cleared without a request, on others it is confirmed like 1 or 3.
    if (status == PaymentBridge::kFailed && ConfigManager::Inst()->can == kDiamondChannel) {
        // On this channel the word reads 2 after a failed payment: confirming it would credit diamonds never paid for.
        JNIController::setSmsStatus(0);
        return cancel(&MainScene::moneyUpdateStatus);
    }
    if (status >= 1 && status <= 7) {
        // Reset before the request goes out, so that the same payment is not found and confirmed
        // again by a later poll.
        JNIController::setSmsStatus(0);
        overlay().show_loading();
        NetManager::Inst()->diam_purchase_immediately_171(fmt::format("vardel_{}", JNIController::getPayId()));
        return cancel(&MainScene::moneyUpdateStatus);
    }
    if (status == PaymentBridge::kMonthCardPayId) {
        JNIController::setSmsStatus(0);
        overlay().show_loading();
        NetManager::Inst()->monthly_purchase_immediately_173();
        cancel(&MainScene::moneyUpdateStatus);
    }
}

namespace {

void settle_order(const char* key) {
    overlay().remove();
    const std::string order = settings().get_string(key);
    // An order of one character or none counts as no order. A real one is cleared and flushed to
    // storage before it is reported, so a repeated reply finds nothing and does not report the
    // charge twice.
    if (order.size() > 1) {
        settings().set(key, "");
        settings().flush();
        store().onChargeSuccess(order);
    }
    // Posted whether or not an order was stored, since the server has answered a purchase in both
    // cases.
    post(notify::kUpdataMoney);
}

}  // namespace

void MainScene::_171CallBack() {
    // Differs from the 173 handler only in the key: each kind of purchase keeps its pending order
    // apart, so settling one leaves the other stored.
    settle_order(setting::kOrderId171);
}

void MainScene::_173CallBack() {
    settle_order(setting::kOrderId173);
}

}  // namespace vardel
