/*
 * Builds the house screen and handles what can be done there: choose and save a house, leave for
 * the tasks, the wardrobe, the friends or a mini-game, or go back. A button that needs the server
 * shows the wait overlay and sends a request, and the handler registered in on_enter for that
 * reply carries on from there. The chosen house lives as an index in the DataManager, which the
 * picture, the title and the save look up through selected_house. `touchOn` and `list_open` follow
 * the house list as it slides in and out, with timers matched to the slides.
 */
#include "scenes/company/house/HomeLayer.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "data/HomeComp.h"
#include "data/PlayerComp.h"
#include "data/Records.h"
#include "data/StoryComp.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/games/ColorLayer.h"
#include "scenes/company/games/GameJingli.h"
#include "scenes/company/games/LiveAiXin.h"
#include "scenes/company/house/HomeTableView.h"
#include "scenes/company/house/HouseNames.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kScreen = "home界面";
constexpr float kSlide = 0.4f;
constexpr float kPanelShift = 200;
constexpr Color kLocked{166, 166, 166};
constexpr int kCoins = 1, kDiamonds = 2;

// One row per game. The lock keys count from "0" but the score keys from "1", like the tags that
// gameCallBack switches on, so the two keys of a row differ by one.
struct GameButton {
    const char* lock_key;
    const char* picture;
    int tag;
    const char* score_key;
    const char* action;
    float x;        // of W, where it lands
    float y;        // of H
    float plate_y;  // of the plate's height, below the button
    float delay;    // before it flies in
};

constexpr GameButton kGames[] = {
    {"0", "res/pic/house/house_button1.png", 1, "1", "点击接不住", 0.88f, 0.33f, -0.2f, 0.6f},
    {"1", "res/pic/house/house_button2.png", 2, "2", "点击猜不到", 0.85f, 0.18f, -0.15f, 0.9f},
    {"2", "res/pic/house/house_button3.png", 3, "3", "点击你奏凯", 0.63f, 0.09f, -0.15f, 1.2f},
};

DataManager& store() {
    return *DataManager::Inst();
}

void click(const char* action) {
    store().onEvent("点击事件", kScreen, action);
}

// An empty reference, as a failed create() returns, leaves the present screen in place.
void replace_with(Ref<Node> layer) {
    if (layer) stage().replace_scene(Scene::with(layer.get()), company::kFade);
}

// The template writes a house's id as a text holding its number.
int house_id(const Value& house) {
    return AppUtil::table_int(house["id"]);
}

// A lock that the file leaves out keeps its game closed.
bool game_open(const Value& locks, const char* key) {
    const Value& lock = locks[key];
    if (lock.size() < 2) return false;
    const PlayerComp& player = *store().getPlayer();
    // The lock holds the mission first and the phase second, and both must be reached on their
    // own. With a lock of [3, 2], phase 2 and mission 3 open the game, but phase 3 and mission 1
    // do not.
    return player.phase >= AppUtil::table_int(lock[1]) && player.mission >= AppUtil::table_int(lock[0]);
}

}  // namespace

Ref<Scene> HomeLayer::scene() {
    return Scene::with(create());
}

Ref<HomeLayer> HomeLayer::create() {
    auto layer = make<HomeLayer>();
    if (!layer->init()) return {};
    return layer;
}

bool HomeLayer::init() {
    back_count = 0;
    list_open = false;
    set_touch_enabled(true);
    set_swallows_touches(true);
    touchOn = false;
    figure_node = add(Sprite::create(), kFigureDepth);

    // An empty or unknown current house shows the first one.
    const int count = store().getHome()->getHouseTemplate().size();
    // An empty or unreadable id becomes 0 here and fails the range test below. Ids count from 1
    // and the index from 0, so house 3 of 5 is stored as index 2.
    const int current = std::atoi(store().getHome()->getCurHouse().c_str());
    const bool known = current >= 1 && current <= count;
    // Must come before the picture and creat_View, which look the house up through this index.
    store().setHouseIndex(known ? current - 1 : 0);
    show_house_picture(known ? current : selected_id());
    creat_View();
    creat_Man();
    initClothes();
    after(0.5f, &HomeLayer::play_music);
    return true;
}

Value HomeLayer::selected_house() const {
    const Value& houses = store().getHome()->getHouseTemplate();
    const int index = store().getHouseIndex();
    if (index < 0 || index >= houses.size()) return {};
    return houses[index];
}

int HomeLayer::selected_id() const {
    const Value house = selected_house();
    // With no template entry the id is taken from the place in the list, so index 0 still gives
    // house 1.
    return house.is_null() ? store().getHouseIndex() + 1 : house_id(house);
}

void HomeLayer::show_house_picture(int id) {
    remove_child(kBackgroundTag);
    // Mend: an id that is no number (a damaged template's) names no picture, and the house shows none.
    if (id < 1) return;
    add_at(Sprite::create(fmt::format("res/pic/house/house_{}.png", id)), {W() / 2, H() / 2}, 0, kBackgroundTag);
}

// Both places are worked out from the panel's width, so creat_View must set list_panel before
// asking for either. Closed is the open place moved 200 to the left.
Vec2 HomeLayer::panel_closed() const {
    return {0.5f * list_panel->width() - kPanelShift, 0.475f * H()};
}

Vec2 HomeLayer::panel_open() const {
    return {0.5f * list_panel->width(), 0.475f * H()};
}

void HomeLayer::creat_View() {
    auto back = company::scaled_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); });
    back->set_position({0.08f * W(), 0.037f * H()});
    back_item = back.get();
    add(Menu::at_origin({back}), 15);

    auto plate = Sprite::create("res/pic/house/house_titleDi.png");
    title_label = plate->add_at(Label::create(house::house_name(selected_id()), ui_font(28), kWhite,
                                              {0.8f * plate->width(), 28}, HAlign::Centre, VAlign::Centre),
                                plate->at(0.5f, 0.47f));
    add_at(plate, {0.5f * W(), 0.93f * H()}, 15);

    std::vector<Ref<Node>> column;
    column.push_back(company::scaled_button("res/pic/house/house_gongsi.png", [this] { gongsiCallBack(); }));
    column.push_back(company::scaled_button("res/pic/mainScene/main_huanzhuang.png", [this] { huanzhuangCallBack(); }));
    column.push_back(company::scaled_button("res/pic/mainScene/main_haoyou.png", [this] { haoyouCallBack(); }));
    const float button_width = column.front()->width();
    auto menu = Menu::create(column);
    menu->align_in_column(20);
    add_at(menu, {W() - 0.5f * button_width - 5, 0.7f * H()}, kButtonDepth);

    auto frame = Sprite::create("res/pic/house/house_qiehuan2.png");
    auto item = company::scaled_button("res/pic/house/house_qiehuan1.png", [this] { qiehuanCallBack(); });
    item->set_position(frame->middle());
    switch_item = item.get();
    frame->add(Menu::at_origin({item}));
    switch_frame = add_anchored(frame, {0, 0.5f}, {20, 0.85f * H()}, kButtonDepth);

    auto panel = Sprite::create("res/pic/house/house_di.png");
    list_panel = panel.get();
    auto save = company::scaled_button("res/pic/common/btn_save.png", [this] { saveCallBack(); });
    save->set_position({0.5f * panel->width() - 2, 0.04f * panel->height()});
    panel->add(Menu::at_origin({save}), 15);
    // A table that cannot be made leaves house_table unset, and _705CallBack checks for that.
    if (auto table = HomeTableView::create()) house_table = panel->add_at(table, {-2, 90}, 5, kTableTag);
    add_at(panel, panel_closed(), kButtonDepth);

    creat_game_buttons();
}

// The locks are tested as the buttons are made, so later progress shows when the screen is built
// again. A closed game keeps a grey button, whose tap gives a message instead of a game.
void HomeLayer::creat_game_buttons() {
    const Value locks = AppUtil::object_with_json(AppUtil::read_json_file("res/mission/mission"));
    const Value& scores = store().getHome()->getScores();
    std::vector<Ref<Node>> buttons;
    for (const GameButton& game : kGames) {
        const bool open = game_open(locks, game.lock_key);
        const int tag = game.tag;
        auto button = open ? company::scaled_button(game.picture, [this, tag] { gameCallBack(tag); })
                           : company::scaled_button(game.picture, [this] { gameCallBack2(); });
        if (!open) button->set_color(kLocked);
        button->set_tag(tag);
        button->set_scale(0.3f);
        // Starts small, 500 to the right of its place and at the bottom, and flies in over 0.5 s
        // after its own delay; the last button lands at 1.2 + 0.5 = 1.7 s.
        button->set_position({game.x * W() + 500, 0});
        auto plate = Sprite::create("res/pic/house/house_buttonDi.png");
        plate->add_at(Label::create(fmt::format("{}", records::reply_int(scores[game.score_key])), ui_font(20), kWhite,
                                    {0.4f * plate->width(), 20}, HAlign::Centre, VAlign::Centre),
                      plate->at(0.82f, 0.46f));
        button->add_at(plate, {0.5f * button->width(), game.plate_y * plate->height()});
        button->run(
            act::sequence({act::delay(game.delay),
                           act::together({act::move_to(0.5f, {game.x * W(), game.y * H()}), act::scale_to(0.5f, 1)})}));
        buttons.push_back(button);
    }
    add(Menu::at_origin(buttons), kButtonDepth);
}

void HomeLayer::creat_Man() {
    face_sprite = OutfitRenderer::draw_body({figure_node.get(), W() / 2, H() / 2, 1});
    // The shadow goes into figure_node with the body, so both slide together in manAction1 and
    // manAction2.
    figure_node->add_at(Sprite::create("res/pic/house/house_shadow.png"), {0.39f * W(), 0.075f * H()});
}

// Draws into the same node as the body and so runs after creat_Man. The make-up is kept for the
// blinking that on_enter starts.
void HomeLayer::initClothes() {
    // The eyes blink with her own make-up's frames, whatever figure set the number last.
    const OutfitDrawing drawing =
        OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), {figure_node.get(), W() / 2, H() / 2, 1},
                                    {.bag_layer4 = true, .blink_mode = MakeupBlinkMode::id_only});
    makeup_ = drawing.makeup.get();
}

void HomeLayer::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    // The replies are watched from entry to exit. Reply 500 only leads on to request 600; the
    // others finish what their button began.
    observe(reply_name(400), [this] { _huanzhuangCallBack(); });
    observe(reply_name(500), [this] { _500CallBack(); });
    observe(reply_name(600), [this] { _600CallBack(); });
    observe(reply_name(705), [this] { _705CallBack(); });
    observe(reply_name(800), [this] { _800CallBack(); });
    observe(notify::kHomeUpdataBg, [this] { updataBg(); });
    after(BackKey::kArmDelay, &HomeLayer::keyBackStatus);
    if (makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup_.get());
        DisplayManager::Inst()->blink();
    }
}

void HomeLayer::on_exit_transition_start() {
    // The blinking runs in the shared DisplayManager on this screen's sprite, so it is stopped
    // before the screen goes.
    DisplayManager::Inst()->stopBlink();
}

void HomeLayer::on_exit() {
    // From here a late reply reaches no handler, which could otherwise replace the scene that has
    // followed.
    stop_observing();
    cancel_timers();
    pictures().purge_unused();
    BaseScene::on_exit();
}

void HomeLayer::keyBackStatus(float) {
    set_back_armed(true);
}

void HomeLayer::play_music(float) {
    AudioManager::Inst()->enterTheHome_effect();
}

void HomeLayer::on_back() {
    const bool acts = back_key.press("HomeLayer");
    back_count = back_key.counted();
    if (acts) backCallBack();
}

void HomeLayer::manAction1() {
    figure_node->run(act::move_to(kSlide, {130, 0}));
}

void HomeLayer::manAction2() {
    // The figure is drawn at the screen's centre inside the node, so an offset of 0 is its resting
    // place.
    figure_node->run(act::move_to(kSlide, {0, 0}));
}

void HomeLayer::qiehuanCallBack() {
    AudioManager::Inst()->common_effect();
    click("点击切换");
    switch_frame->set_visible(false);
    // Cleared for the slide, since a value left from an earlier opening would make on_touch_began
    // claim touches meanwhile. The 0.3 s delay and 0.4 s motion end at 0.7 s, when openTouch sets
    // both flags.
    touchOn = false;
    manAction1();
    list_panel->run(act::sequence({act::delay(0.3f), act::move_to(kSlide, panel_open())}));
    after(0.7f, &HomeLayer::openTouch);
}

void HomeLayer::openTouch(float) {
    touchOn = true;
    list_open = true;
}

void HomeLayer::openButton(float) {
    switch_frame->set_visible(true);
}

bool HomeLayer::on_touch_began(const Touch& touch) {
    // Until the list is first opened the buttons alone take touches.
    if (!touchOn) return false;
    if (!list_open) return true;
    if (list_panel->contains(touch.location)) return false;
    // Cleared at once, so a second touch during the slide does not start the closing again.
    list_open = false;
    list_panel->run(act::move_to(kSlide, panel_closed()));
    run(act::sequence({act::delay(0.3f), act::call([this] { manAction2(); })}));
    // The figure sets off at 0.3 s and takes 0.4 s, so the switch button returns when it is back
    // in place.
    after(0.7f, &HomeLayer::openButton);
    return true;
}

// Reads the index afresh, so whoever posts the notice must have stored the new one first.
void HomeLayer::updataBg() {
    show_house_picture(selected_id());
    title_label->set_text(house::house_name(selected_id()));
}

// Saves the chosen house. An owned one is sent whatever the purse holds; another is sent when the
// coins or diamonds reach the price, and if they fall short a box offers to get more. At a price
// of 500, exactly 500 coins are enough. A cost type other than these two sends nothing. The wait
// overlay is shown only along with a request, since the reply is what takes it off.
void HomeLayer::saveCallBack() {
    AudioManager::Inst()->common_effect();
    click("点击保存");
    const Value house = selected_house();
    if (house.is_null()) return;
    const int id = house_id(house);
    const std::string key = fmt::format("{}", id);
    for (const Value& owned : store().getHome()->getHouseUser().items()) {
        if (AppUtil::table_int(owned) == id) {
            company::show_wait();
            NetManager::Inst()->change_house_705(key);
            return;
        }
    }
    const PlayerComp& player = *store().getPlayer();
    const int price = records::reply_int(house["cost_value"]);
    const int cost_type = records::reply_int(house["cost_type"]);
    const char* question = nullptr;
    OV_BUTTON_TYPE buttons = OV_BUTTON_TYPE::Notice;
    if (cost_type == kCoins) {
        if (player.coin >= price) {
            company::show_wait();
            NetManager::Inst()->change_house_705(key);
            return;
        }
        question = "金幣不夠,是否儲值?";
        buttons = OV_BUTTON_TYPE::NeedCoins;
    } else if (cost_type == kDiamonds) {
        if (player.diam >= price) {
            company::show_wait();
            NetManager::Inst()->change_house_705(key);
            return;
        }
        question = "鑽石不夠,是否儲值aa?";
        buttons = OV_BUTTON_TYPE::NeedDiamonds;
    } else {
        return;
    }
    // The question and the button type must match, as message_box_did_selected_button tells the
    // two shortages apart by the type.
    auto box = OVMessageBox::create_with_message(question, this, OV_AVATAR_TYPE::None, buttons, false);
    box->show(kBoxDepth);
}

// Confirm asks for the purchase panel or the coin exchange, by the currency that was short. Cancel
// gives one of two hints on earning coins, picked at random, but none for diamonds.
void HomeLayer::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    box->animation_out();
    if (type == OV_BUTTON_TYPE::NeedDiamonds && tag == OV_BUTTON_TAGS::Confirm) {
        post(notify::kNeedShowPurchasepanel);
    } else if (type == OV_BUTTON_TYPE::NeedCoins && tag == OV_BUTTON_TAGS::Confirm) {
        post(notify::kNeedShowCoinExchange);
    } else if (type == OV_BUTTON_TYPE::NeedCoins && tag == OV_BUTTON_TAGS::Cancel) {
        company::toast(random_below(2) == 0 ? "公司的工資妳領了嗎~!可獲得金幣呦~!"
                                            : "還可以去重復做其他日常任務獲得呦~!");
    }
}

void HomeLayer::_705CallBack() {
    company::end_wait();
    post(notify::kUpdataMoney);
    if (house_table) house_table->updateTableView();
    company::toast("保存成功.");
}

void HomeLayer::gongsiCallBack() {
    AudioManager::Inst()->common_effect();
    click("点击日常");
    company::show_wait();
    // Without the initial story data request 500 goes first and its reply sends 600, so both ways
    // end in _600CallBack. The wait overlay stays up across the two.
    if (store().getStory()->has_init_story()) {
        NetManager::Inst()->completed_mission_600();
    } else {
        NetManager::Inst()->completed_story_500();
    }
}

void HomeLayer::_500CallBack() {
    NetManager::Inst()->completed_mission_600();
}

void HomeLayer::_600CallBack() {
    AudioManager::Inst()->common_effect();
    company::end_wait();
    // The phase and the home flag are stored before TaskScene is made, so they are in place when
    // it is built.
    store().setTaskPhase(store().getPlayer()->phase);
    store().setHomeBool(true);
    replace_with(TaskScene::create(false));
}

void HomeLayer::huanzhuangCallBack() {
    AudioManager::Inst()->common_effect();
    click("点击换装");
    // Clothes already loaded need no request; otherwise the reply to 400 opens the wardrobe.
    if (store().getClothes()->initialised) {
        go_wardrobe();
        return;
    }
    company::show_wait();
    NetManager::Inst()->owned_clothes_400();
}

void HomeLayer::_huanzhuangCallBack() {
    go_wardrobe();
}

// The wait overlay leaves with this scene.
void HomeLayer::go_wardrobe() {
    AudioManager::Inst()->common_effect();
    store().setHomeBool(true);
    replace_with(ClothesScene::create_with_type(2, 0, 0));
}

void HomeLayer::haoyouCallBack() {
    AudioManager::Inst()->common_effect();
    click("点击好友");
    company::show_wait();
    NetManager::Inst()->social_info_800();
}

void HomeLayer::_800CallBack() {
    company::end_wait();
    store().setHomeBool(true);
    stage().replace_scene(HaoyouScene::scene(), company::kFade);
}

void HomeLayer::gameCallBack(int tag) {
    AudioManager::Inst()->common_effect();
    // Finds the action's text for the log. The switch below picks the game by the same tag, so a
    // new game needs both a row in kGames and a case here.
    for (const GameButton& game : kGames) {
        if (game.tag != tag) continue;
        click(game.action);
        log_info("{}", game.action);
    }
    switch (tag) {
        case 1:
            replace_with(LiveAiXin::create());
            break;
        case 2:
            replace_with(ColorLayer::create());
            break;
        case 3:
            replace_with(GameJingli::create());
            break;
        default:
            break;
    }
}

void HomeLayer::gameCallBack2() {
    AudioManager::Inst()->common_effect();
    company::toast("公司星級未達標,無法開啟遊戲!");
}

void HomeLayer::backCallBack() {
    AudioManager::Inst()->goback_effect();
    click("点击返回");
    // Clears the count of back presses, whether the button or the key led here.
    back_count = 0;
    back_key.reset();
    stage().replace_scene(MainScene::scene(), company::kFade);
}

}  // namespace vardel
