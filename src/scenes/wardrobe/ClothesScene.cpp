/*
 * Builds the wardrobe for one mode, connects notifications and server replies to their handlers
 * while the scene is on stage, and decides where leaving leads. Each typed factory goes through
 * create, whose init resets the interaction state, and then init_with_type, which needs the mode
 * and task fields set before it builds anything. Both the back button and the back key end in
 * backCallBack. It drops the try-ons and then either changes scene at once or sends a request and
 * leaves the rest to the reply.
 */
#include "scenes/wardrobe/ClothesScene.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/house/HomeLayer.h"
#include "scenes/social/duel/pkScene.h"
#include "scenes/wardrobe/ClothesTableView.h"
#include "scenes/wardrobe/WardrobeButton.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/GuideLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using wardrobe::Mode;

constexpr float kFadeSeconds = 0.6f;
constexpr float kBackKeyDelay = 0.8f;
constexpr int kGuideTryOnStep = 4, kGuideBuyStep = 6, kGuideLeaveStep = 7, kGuideHubStep = 8;
constexpr auto kScreen = "换装界面";
/// The energy question uses the plain pair of buttons.
constexpr auto kEnergyShort = OV_BUTTON_TYPE::YesNo;
/// The extra task that counts clothes bought.
constexpr int kClothesTaskType = 6;

DataManager* store() {
    return DataManager::Inst();
}

DisplayManager* display() {
    return DisplayManager::Inst();
}

// Splits the modes by their second button: these three save the outfit, while the task, mystery
// and tryst modes hand it in with a start button.
bool saves(int mode) {
    const auto shown = static_cast<Mode>(mode);
    return shown == Mode::Free || shown == Mode::Duel || shown == Mode::Sale;
}

}  // namespace

Ref<ClothesScene> ClothesScene::create() {
    auto scene = make<ClothesScene>();
    // A refused init gives null, which the typed factories test and pass on to their caller.
    return scene->init() ? scene : nullptr;
}

Ref<ClothesScene> ClothesScene::create_with_type(int mode, int taskNumber, int taskPhase) {
    auto scene = create();
    if (scene) scene->init_with_type(mode, taskNumber, taskPhase);
    return scene;
}

Ref<ClothesScene> ClothesScene::create_with_mystery(int mode, const std::string& category, const std::string& hint) {
    auto scene = create();
    if (scene) scene->init_with_mystery(mode, category, hint);
    return scene;
}

Ref<ClothesScene> ClothesScene::create_with_tryst(const std::string& hint) {
    auto scene = create();
    if (scene) scene->init_with_tryst(hint);
    return scene;
}

ClothesScene::ClothesScene() = default;
ClothesScene::~ClothesScene() = default;

// The scene base has built the top bar by now.
bool ClothesScene::init() {
    backKeyCount = 0;
    set_touch_enabled(true);
    set_swallows_touches(false);
    currentPart = 0;
    currentTab = 3;
    purchaseMode = PurchaseMode::None;
    successBannerShown = false;
    faceZoomed = false;
    return true;
}

void ClothesScene::init_with_mystery(int shown, const std::string& category, const std::string& hint) {
    // Category and hint are stored first because init_with_type builds the whole screen before it
    // returns. The 1, 1 only fill the task number and phase.
    mysteryCategory = category;
    hintText = hint;
    init_with_type(shown, 1, 1);
}

void ClothesScene::init_with_tryst(const std::string& hint) {
    hintText = hint;
    init_with_type(static_cast<int>(Mode::Tryst), 1, 1);
}

void ClothesScene::init_with_type(int shown, int number, int phase) {
    mode = shown;
    taskNumber = number;
    taskPhase = phase;
    startRequested = false;
    tagFilterOn = false;
    keepWorkingOutfit = false;
    taskTags = {};

    const float w = display()->W(), h = display()->H();
    // Effects lie at depth 9, just behind the figure at 10; the buttons at 15 stay in front of
    // both.
    effectLayer = add(Layer::create(), 9);
    figureNode = add(Sprite::create(), 10);

    background = add_at(Sprite::create("res/pic/clothesScene/gj_bg.png"), {0.5f * w, 0.5f * h}, 0);
    lockedItemNotice =
        background->add_at(Sprite::create("res/pic/clothesScene/gj_tishi.png"), background->at(0.4f, 0.92f));
    lockedItemNotice->set_visible(false);

    auto back = wardrobe_button("res/pic/common/btn_goback2.png", guarded([this] { backCallBack(); }));
    back->set_position({0.08f * w, 0.037f * h});
    // Only one of saveItem and startItem is set, depending on the mode, so code that uses either
    // must expect the other to be empty.
    Ref<Button> second;
    if (saves(mode)) {
        second = wardrobe_button("res/pic/common/btn_save.png", guarded([this] { saveCallBack(); }), true);
        saveItem = second;
    } else {
        second = wardrobe_button("res/pic/common/btn_startmission.png", guarded([this] { startCallBack(); }));
        startItem = second;
    }
    // The anchor is the middle of the right edge, so the position below gives where the button
    // ends. On a screen 640 wide, with a back button of 100 and this one of 160, that is 640 - 100
    // - 152 = 388.
    second->set_anchor({1, 0.5f});
    second->set_position({w - back->width() - 0.95f * second->width(), 0.032f * h});
    add(Menu::at_origin({back, second}), 15);

    // The tutorial overlay is attached only at the two steps played in here, trying on and buying;
    // the buying step also closes the base menu.
    const int step = store()->current_guide_step();
    if (step == kGuideBuyStep) closeBaseMenu();
    if (step == kGuideTryOnStep || step == kGuideBuyStep) GuideLayer::add_to(*this, step);

    // The panel marks what is worn, so the duel outfit must be in place before it is built.
    if (current_mode() == Mode::Duel) load_duel_outfit();
    crate_Tishi();
    creat_View();
    creat_Man();
    initClothes();

    // Only an odd random number schedules the strip hint, so it does not appear on each visit.
    if (random_int() % 2 == 1) after(2, &ClothesScene::randomHint);
}

void ClothesScene::creat_Man() {
    const Vec2 centre = display()->center();
    faceSprite = OutfitRenderer::draw_body({.container = figureNode, .x = centre.x, .y = centre.y});
}

void ClothesScene::randomHint(float) {
    const std::string text = "想一鍵脫光光麽?\n點我吧.";
    const Font font{DisplayManager::fangzhengFont(), 25};
    // This label is never shown: it measures the text on one line, so that bubble and visible
    // label can be sized from it. Text 200 wide gives a bubble of 210.
    auto measure = Label::create(text, font);
    const float width = measure->width();
    auto bubble = NineSlice::create("res/pic/panel/chat/text_bg.png", {width + 10, 70});
    bubble->set_centre({{11, 5}, {21, 25}});
    auto* shown = add_at(bubble, {0.6f * display()->W(), 0.75f * display()->H()}, 99);
    auto* label =
        shown->add_anchored(Label::create(text, font, {108, 83, 96}, {width, 62}, HAlign::Left, VAlign::Centre),
                            {0, 0.5f}, {11, shown->height() / 2});
    // A node's opacity does not reach its children, so the text fades with the bubble on its own.
    for (Node* faded : {static_cast<Node*>(shown), static_cast<Node*>(label)}) {
        faded->run(act::sequence({act::delay(1.5f), act::fade_out(3)}));
    }
}

void ClothesScene::updataSaveItemStatus() {
    // Does nothing in the modes that have a start button, where saveItem is empty.
    if (saves(mode) && saveItem) saveItem->set_enabled(true);
}

void ClothesScene::on_enter() {
    // The observers below last until on_exit drops them, so each entry has to register the full
    // set again.
    BaseScene::on_enter();
    openChat(false);
    observe(notify::kChangeClothes, [this](const Value& id) { ChangeClothes(id.as_int()); });
    observe(notify::kChangClothesIndex, [this](const Value& id) { ChangClothesIndex(id.as_int()); });
    observe(notify::kUpdataSaveItemStatus, &ClothesScene::updataSaveItemStatus);
    observe(notify::kGuideBackCallBack, &ClothesScene::backCallBack);
    observe(notify::kButtonStatus, &ClothesScene::buttonStatus);
    observe(notify::kCreatMoney, &ClothesScene::creat_money);
    observe(notify::kGuideRenwukuangCallBack, &ClothesScene::renwukuangCallBack);
    observe(notify::kGuideButtonCallBack, &ClothesScene::guideButtonCallBack);
    observe(notify::kGuideStartCallBack, &ClothesScene::startCallBack);
    observe(notify::kGuideRemoveAnimation, &ClothesScene::removeAnimation);
    observe(notify::kGuideBuyCallBack, &ClothesScene::buyCallBack);
    observe(reply_name(905), &ClothesScene::_905CallBack);
    // Three replies share one handler.
    for (const int cid : {401, 403, 405}) observe(reply_name(cid), &ClothesScene::Http_Finished_401);
    observe(reply_name(603), &ClothesScene::Http_Finished_603);
    observe(reply_name(605), &ClothesScene::_605CallBack);
    observe(reply_name(613), &ClothesScene::after_commit_mystery_613);
    observe(reply_name(623), &ClothesScene::after_start_tryst_task_623);
    observe(reply_name(321), &ClothesScene::_321CallBack);
    observe(notify::kIosShareFinish, &ClothesScene::iOS_share_finish);
    // The back key is armed only after 0.8 seconds, so a press carried over from the previous
    // screen does not leave at once.
    after(kBackKeyDelay, &ClothesScene::keyBackStatus);
    // The blink works on the sprite handed over here, so the order of these two calls matters.
    display()->setZRSpr(makeupSprite);
    display()->blink();
}

void ClothesScene::on_exit_transition_start() {
    // Stops at the start of the transition, ahead of on_exit, so the blink does not run on while
    // the scene is being replaced.
    display()->stopBlink();
}

void ClothesScene::on_exit() {
    // Observers and timers go before the base exit, so no late reply, hint or back key timer
    // reaches a scene that has left the stage.
    stop_observing();
    cancel_timers();
    BaseScene::on_exit();
}

void ClothesScene::keyBackStatus(float) {
    set_back_armed(true);
}

void ClothesScene::on_back() {
    // Skips a second press while the first is still being dealt with. Paths of backCallBack that
    // change scene reset the count to 0; those that wait for a reply, or refuse at the try-on
    // step, leave it at 1. The next press then makes it 2, is dropped and clears the count, and
    // the one after that works again.
    ++backKeyCount;
    log_info("===== ClothesScene  children_num: {}", backKeyCount);
    if (backKeyCount > 1) {
        backKeyCount = 0;
        return;
    }
    backCallBack();
}

void ClothesScene::backCallBack() {
    // The tutorial asks to leave after the reply that already leaves.
    if (leaving) return;
    AudioManager::Inst()->goback_effect();
    store()->onClick(kScreen, "点击退出");

    // Gives up what was only tried on: the working outfit becomes the saved duel outfit in a duel
    // and the worn one in the other modes. This must come before any of the exits below.
    if (current_mode() == Mode::Duel) {
        load_duel_outfit();
    } else {
        store()->getClothes()->copy_clothesTemp(store()->getShow()->ondress());
    }
    pictures().purge_unused();

    // The exits are tested in a fixed order: the extra task's report, then the way home, then the
    // mode. The report sends the count of clothes bought and returns, so leaving has to go on from
    // reply 605.
    if (store()->getTaskGameBool6()) {
        show_wait();
        NetManager::Inst()->commit_extra_mission_605(store()->getTaskTempID(), kClothesTaskType,
                                                     store()->getTaskGameIndex6());
        return;
    }
    store()->setClothesBool(false);

    if (store()->getHomeBool()) {
        // The flag is cleared as it is used, so the next visit leaves by its own mode.
        store()->setHomeBool(false);
        backKeyCount = 0;
        stage().replace_scene(HomeLayer::scene(), 0.6f);
        return;
    }
    const int step = store()->current_guide_step();
    switch (current_mode()) {
        case Mode::Task:
            backKeyCount = 0;
            stage().replace_scene(Scene::with(TaskScene::create(false)), 0.6f);
            return;
        case Mode::Free:
        case Mode::Sale:
            // In these tutorial steps the new step goes to the server first; _905CallBack takes
            // her to the hub once it is answered.
            if (step == kGuideBuyStep || step == kGuideLeaveStep) {
                show_wait();
                store()->getPlayer()->setGuide(kGuideHubStep);
                NetManager::Inst()->update_guide_905(store()->getPlayer()->getGuide());
                return;
            }
            // The try-on step cannot be left by going back.
            if (step == kGuideTryOnStep) return;
            backKeyCount = 0;
            go_to_hub();
            return;
        case Mode::Mystery:
        case Mode::Tryst:
            backKeyCount = 0;
            go_to_hub();
            return;
        case Mode::Duel:
            backKeyCount = 0;
            stage().replace_scene(pkScene::scene(), kFadeSeconds);
            return;
    }
}

void ClothesScene::_905CallBack() {
    end_wait();
    // Reply 905 answers any saved guide step, so only the hub step, set by backCallBack, leads
    // out; the others just end the wait.
    if (store()->current_guide_step() == kGuideHubStep) go_to_hub();
}

void ClothesScene::_321CallBack() {
    end_wait();
}

void ClothesScene::iOS_share_finish() {
    end_wait();
}

void ClothesScene::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    if (box) box->animation_out();
    if (tag == OV_BUTTON_TAGS::Confirm) {
        // The answer is told apart by button type alone. Any other YesNo question asked with this
        // scene as delegate would open the energy purchase too.
        if (type == kEnergyShort) post(notify::kNeedShowBuyEnergy);
        if (type == OV_BUTTON_TYPE::NeedDiamonds) post(notify::kNeedShowPurchasepanel);
        if (type == OV_BUTTON_TYPE::NeedCoins) post(notify::kNeedShowCoinExchange);
        return;
    }
    // Tags other than confirm and cancel only close the box.
    if (tag != OV_BUTTON_TAGS::Cancel) return;
    if (type == kEnergyShort) toast("據說體力藏在活動裏~!去看看活動吧.");
    if (type == OV_BUTTON_TYPE::NeedCoins) {
        toast(random_int() % 2 == 0 ? "公司的工資妳領了嗎~!可獲得金幣呦~!" : "金幣還可以去重復做其他日常任務獲得呦~!");
    }
}

void ClothesScene::go_to_hub() {
    if (leaving) return;
    // Set before the shell is called, so that a request arriving during the change finds the scene
    // already leaving.
    leaving = true;
    shell().go_to_hub();
}

void ClothesScene::show_wait() {
    Loading2::Inst()->show_loading();
}

void ClothesScene::end_wait() {
    Loading2::Inst()->remove();
}

void ClothesScene::toast(const std::string& text) {
    PromptLayer::create()->show_prompt(Node::scene(), text);
}

void ClothesScene::ask(const std::string& text, OV_BUTTON_TYPE type) {
    // The scene is the box's delegate, so the answer comes back through
    // message_box_did_selected_button, with the type given here.
    OVMessageBox::create_with_message(text.c_str(), this, OV_AVATAR_TYPE::None, type, false)->show();
}

}  // namespace vardel
