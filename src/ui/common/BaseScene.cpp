/*
 * Builds the top bar from the store's values, then keeps it current through notifications. The
 * constructor builds the plates; entering registers the observers, the start of the outgoing
 * transition drops them, and exit cancels the timers. Currency changes go through updataMoney,
 * which feeds the labels and starts or stops the one-second energy countdown. Shop taps and the
 * matching notifications run the same callbacks, while rewards fly to points worked out from the
 * plates' positions. Two flags tie the chat bar to the chat panel, so that the half-second check
 * shows the bar only while neither is up.
 */
#include "ui/common/BaseScene.h"

#include <fmt/printf.h>

#include "core/AppUtil.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "data/OperationComp.h"
#include "data/PlayerComp.h"
#include "data/PurchaseComp.h"
#include "data/Records.h"
#include "data/ShowComp.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "net/WSManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/SpecialManager.h"
#include "ui/common/Waiting.h"
#include "ui/entry/SettingPanel.h"

namespace vardel {
namespace {

constexpr auto kNamePlate = "res/pic/baseScene/base_name_bar.png";
constexpr auto kPlate = "res/pic/baseScene/base_bar.png";
constexpr auto kDigits = "res/pic/baseScene/base_number.png";
constexpr auto kFreeDiamond = "pic/baseScene/free_diam.png";
constexpr Color kPlateText = DisplayManager::defalutColor();
/// Gap between the plates, as a share of a plate's width.
constexpr float kPlateGap = 1.08f;
/// From a plate's corner to where a reward lands.
constexpr Vec2 kLanding{60, 50};
/// A number this large no longer fits centred on its plate.
constexpr int kLongNumber = 10'000'000;
constexpr float kNumberInterval = 0.01f;
constexpr float kChatCheck = 0.5f;
constexpr auto kTopBar = "上导航";

Font ui_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

DataManager& store() {
    return *DataManager::Inst();
}

}  // namespace

BaseScene::BaseScene() {
    init_UI();
    set_touch_enabled(true);
    set_swallows_touches(false);
}

// The order matters: the energy or piece plate comes first because its width places the diamond
// plate, both widths place the coin plate, and the phase badge hangs on the coin plate.
void BaseScene::init_UI() {
    const DisplayManager& display = *DisplayManager::Inst();
    const float w = display.ScreenWidth(), h = display.ScreenHeight();
    // Positions in the bar count from the middle of the screen, so a screen of 1000 by 600 puts
    // this corner at {498, 295}.
    const Vec2 top_right{w / 2 - 2, h / 2 - 5};
    // Decides for good which counter exists: either lbl_piece or the energy label with its
    // countdown is built, and the other stays empty.
    shows_pieces_ = store().getClothesBool();

    auto menu = Menu::create();
    menu_bar = add(menu, kMenuDepth);

    item_nickname = add_plate(kNamePlate, anchor::kTopLeft, {2 - w / 2, h / 2 - 5}, &BaseScene::nicknameCallBack);
    lbl_nickname = item_nickname->add_at(Label::create(store().getShow()->nickname(), ui_font(18), kPlateText,
                                                       {130, 18}, HAlign::Centre, VAlign::Centre),
                                         item_nickname->at(0.545f, 0.5f));
    if (!store().getPlayer()->hasCommitIdentity()) add_free_diamond_badge();

    if (shows_pieces_) {
        add_piece_plate(top_right);
    } else {
        add_energy_plate(top_right);
    }

    const PlayerComp& player = *store().getPlayer();
    const float energy_width = item_energy->width();
    // The names with "gold" stand for diamonds: the number is player.diam and a tap leads to the
    // diamond shop. Each plate is anchored by its top right corner, 1.08 widths left of the one
    // before; with plates 200 wide, this one sits 216 from the corner and the coin plate 432.
    item_gold =
        add_plate(kPlate, anchor::kTopRight, top_right - Vec2(kPlateGap * energy_width, 0), &BaseScene::goldCallBack);
    item_gold->add_at(Sprite::create("res/pic/clothesScene/gj_gold.png"), item_gold->at(0.04f, 0.52f));
    if (auto gold =
            FlashNumberLabel2::create_with_atlas2(kDigits, std::to_string(player.diam).c_str(), 0, kNumberInterval)) {
        gold->set_delegate2(this);
        // The member is a weak reference. What keeps the label alive after this block is the
        // plate, to which place_number adds it.
        lbl_gold = gold;
        place_number(*gold, *item_gold, player.diam);
    }

    item_coin = add_plate(kPlate, anchor::kTopRight,
                          top_right - Vec2(kPlateGap * energy_width + kPlateGap * item_gold->width(), 0),
                          &BaseScene::coinCallBack);
    item_coin->add_at(Sprite::create("res/pic/clothesScene/gj_coin.png"), item_coin->at(0.04f, 0.54f));
    if (auto coin =
            FlashNumberLabel::create_with_atlas(kDigits, std::to_string(player.coin).c_str(), 0, kNumberInterval)) {
        coin->set_delegate(this);
        lbl_coin = coin;
        place_number(*coin, *item_coin, player.coin);
    }

    spr_phase = item_coin->add_at(Sprite::create("res/pic/baseScene/base_phase.png"), {-10, 4}, 10);
    updatePhaseProgress();

    // Built hidden; show_chat_bar reveals it once check_new_chat finds unread shouts.
    auto bar = shell().make_chat_bar();
    bar->set_visible(false);
    chat_bar = add(bar, kChatBarDepth);
}

// `position` is where the plate's anchor point lands, not its middle. A null `tap` gives a plate
// with neither callback nor sound, which add_piece_plate relies on.
Button* BaseScene::add_plate(const char* picture, Vec2 anchor, Vec2 position, void (BaseScene::*tap)()) {
    auto plate = PictureButton::create(
        picture, picture, tap ? Button::Callback(guarded([this, tap] { (this->*tap)(); })) : Button::Callback{},
        tap ? TapSound::Common : TapSound::None);
    plate->set_anchor(anchor);
    return menu_bar->add_at(plate, position);
}

void BaseScene::add_energy_plate(Vec2 corner) {
    // add_piece_plate fills the same member, so the layout in init_UI and energy_target work with
    // whichever plate was built.
    item_energy = add_plate(kPlate, anchor::kTopRight, corner, &BaseScene::tiliCallBack);
    auto icon = Sprite::create("res/pic/clothesScene/gj_xin.png");
    icon->set_scale(1.1f);
    item_energy->add_at(icon, item_energy->at(0.04f, 0.5f));

    const PlayerComp& player = *store().getPlayer();
    energy_shown = player.energy;
    lbl_energy = item_energy->add_at(Label::create(fmt::format("{}/{}", player.energy, PlayerComp::kFullEnergy),
                                                   ui_font(22), kPlateText, {110, 22}, HAlign::Centre, VAlign::Centre),
                                     item_energy->at(0.48f, 0.5f));

    spr_time_box = item_energy->add_at(Sprite::create("res/pic/baseScene/base_timekuang.png"),
                                       {0.65f * item_energy->width(), -13});
    // The store keeps the time left; these are copies, read again on each tick and never counted
    // down here.
    tili_minute = store().getTiliMinute();
    tili_second = store().getTiliSecond();
    lbl_time = spr_time_box->add_at(Label::create(countdown_text(tili_minute, tili_second), ui_font(20)),
                                    spr_time_box->middle());
    // At 100 there is nothing to wait for, so no timer starts. At 99 the countdown shows and
    // updataTileTime runs every second.
    if (player.energy > 99) {
        show_countdown(false);
    } else {
        show_countdown(true);
        every(1, &BaseScene::updataTileTime);
    }
}

void BaseScene::add_piece_plate(Vec2 corner) {
    item_energy = add_plate(kPlate, anchor::kTopRight, corner, nullptr);
    auto icon = Sprite::create("res/pic/clothesScene/gj_debris.png");
    icon->set_scale(1.1f);
    item_energy->add_at(icon, item_energy->at(0.04f, 0.5f));
    const int pieces = store().getOperation()->getPiece();
    if (auto piece =
            FlashNumberLabel3::create_with_atlas3(kDigits, std::to_string(pieces).c_str(), 0, kNumberInterval)) {
        piece->set_delegate3(this);
        lbl_piece = piece;
        place_number(*piece, *item_energy, pieces);
    }
}

void BaseScene::add_free_diamond_badge() {
    Button& plate = *item_nickname;
    auto badge = Sprite::create(kFreeDiamond);
    badge->set_scale(0.8f);
    plate.add_at(badge, plate.at(0.08f, 0.75f), 10);
    auto ring = AppUtil::get_self_sprite(kFreeDiamond);
    // The ring and the flash are children of the badge, so they take on its scale of 0.8 and
    // vanish along with it.
    badge->add(ring);
    ring->run(act::forever(AppUtil::action_expand_fade_out(1.5f, 0.5f, 2)));
    auto flash = Sprite::create("pic/baseScene/diam_flash.png");
    badge->add_at(flash, plate.at(0.1f, 0.6f));
    // One round lasts 2.4 seconds: 0.8 fading out, 0.4 hidden, 0.8 fading in and 0.4 in full view.
    flash->run(
        act::forever(act::sequence({act::fade_out(0.8f), act::delay(0.4f), act::fade_in(0.8f), act::delay(0.4f)})));
}

// A value of 9,999,999 is still centred and spreads to both sides. From 10,000,000 on the number
// is held by its left edge, at 0.13 of the plate's width, and spreads to the right only.
void BaseScene::place_number(Node& number, Node& plate, int value) {
    if (value < kLongNumber) {
        plate.add_anchored(Ref<Node>(&number), anchor::kCentre, plate.at(0.48f, 0.51f), 1);
    } else {
        plate.add_anchored(Ref<Node>(&number), anchor::kLeft, plate.at(0.13f, 0.51f), 1);
    }
}

void BaseScene::show_countdown(bool shown) {
    if (lbl_time) lbl_time->set_visible(shown);
    if (spr_time_box) spr_time_box->set_visible(shown);
}

// Seconds are padded and minutes are not: 4 and 5 give "4:05", 12 and 0 give "12:00".
std::string BaseScene::countdown_text(int minutes, int seconds) {
    return fmt::format("{}:{:02}", minutes, seconds);
}

// Observing starts here and not in the constructor, so a screen that is built but not yet on the
// stage reacts to nothing.
void BaseScene::on_enter() {
    observe(notify::kUpdataMoney, &BaseScene::updataMoney);
    observe(notify::kUpdatePhaseProgress, &BaseScene::updatePhaseProgress);
    // This is the answer to the product request that goldCallBack sends, so the shop opens when
    // the reply comes in.
    observe(reply_name(100), &BaseScene::show_purchase_panel);
    observe(notify::kOnResetNickname, [this](const Value& name) { on_reset_nickname(name); });
    observe(reply_name(907), &BaseScene::nc_reset_nickname_907);
    observe(reply_name(333), [this](const Value& gift) { nc_take_gift_333(gift); });
    // These three reuse the tap callbacks, so a notification also records the click with the
    // store, just as a tap does.
    observe(notify::kNeedShowPurchasepanel, &BaseScene::goldCallBack);
    observe(notify::kNeedShowCoinExchange, &BaseScene::coinCallBack);
    observe(notify::kNeedShowBuyEnergy, &BaseScene::tiliCallBack);
    observe(notify::kNeedCoinFly, [this](const Value& fly_in) { nc_need_coin_fly(fly_in); });
    observe(notify::kNeedGoldFly, [this](const Value& fly_in) { nc_need_gold_fly(fly_in); });
    observe(notify::kNeedEnergyFly, [this](const Value& fly_in) { nc_need_energy_fly(fly_in); });
    observe(notify::kNeedPieceFly, [this](const Value& fly_in) { nc_need_piece_fly(fly_in); });
    observe(notify::kCoinFlyCompleted, &BaseScene::nc_coin_fly_completed);
    observe(notify::kGoldFlyCompleted, &BaseScene::nc_gold_fly_completed);
    observe(notify::kEnergyFlyCompleted, &BaseScene::nc_energy_fly_completed);
    observe(notify::kPieceFlyCompleted, &BaseScene::nc_piece_fly_completed);
    observe(notify::kPushAndroid, [this](const Value& push) { push_Android(push); });
    observe(notify::kPushAndroid2, [this](const Value& push) { push_Android2(push); });
    observe(notify::kOnChatBarClicked, &BaseScene::show_chat_panel);
    observe(notify::kOnChatPanelClose, &BaseScene::on_chat_panel_close);
    // Each entry arms the key anew and restarts its count, so a press from an earlier stay cannot
    // turn the next one into an ignored second press.
    back_key.arm(*this);
}

void BaseScene::on_exit() {
    // This stops the countdown and the chat check, and also the pending timer of BackKey::arm,
    // which could otherwise arm the node after the disarm below.
    cancel_timers();
    BackKey::disarm(*this);
    // Leaving with the panel open clears the count as on_chat_panel_close does, since that
    // notification is no longer heard after stop_observing.
    if (chat_panel_open) store().getChat()->setNewChatCount(0);
}

// Observers go at the start of the transition, not at the exit, so that a notification posted
// during the fade is not answered by this screen as well as by the incoming one.
void BaseScene::on_exit_transition_start() {
    stop_observing();
}

bool BaseScene::on_touch_began(const Touch& touch) {
    SpecialManager::Inst()->showSpotAt(parent(), touch.location, 1);
    return false;
}

void BaseScene::on_back() {
    if (back_key.press()) on_back_key();
}

void BaseScene::openChat(bool touchable) {
    store().setChatOut(false);
    if (!WSManager::Inst()->isConnected()) {
        store().onEvent("连接事件", "主界面", "连接聊天服务器");
        WSManager::Inst()->connect();
    }
    if (chat_bar) chat_bar->isTouchOpen(touchable);
    // Dropping a running check first leaves one timer, however often openChat is called.
    cancel(&BaseScene::check_new_chat);
    every(kChatCheck, &BaseScene::check_new_chat);
}

void BaseScene::hideBaseScene() {
    if (menu_bar) menu_bar->set_visible(false);
    // The badge hangs on the coin plate and so disappears with the menu anyway, but its own flag
    // is switched too. openBaseScene therefore has to set both back.
    if (spr_phase) spr_phase->set_visible(false);
}

void BaseScene::openBaseScene() {
    if (menu_bar) menu_bar->set_visible(true);
    if (spr_phase) spr_phase->set_visible(true);
}

void BaseScene::closeBaseMenu() {
    if (menu_bar) menu_bar->set_enabled(false);
}

// Safe to call for a bar of either kind, as each label is checked before use. The number labels
// get the new value as text; the energy label is rewritten directly.
void BaseScene::updataMoney() {
    const PlayerComp& player = *store().getPlayer();
    if (lbl_coin) lbl_coin->set_new_number(std::to_string(player.coin).c_str());
    if (lbl_gold) lbl_gold->set_new_number2(std::to_string(player.diam).c_str());
    // The bar shows what it was built with, whatever the flag says now.
    if (shows_pieces_) {
        if (lbl_piece) lbl_piece->set_new_number3(std::to_string(store().getOperation()->getPiece()).c_str());
        return;
    }
    // updataTileTime tests this copy on its next tick, so it has to follow the store here.
    energy_shown = player.energy;
    if (lbl_energy) lbl_energy->set_text(fmt::format("{}/{}", player.energy, PlayerComp::kFullEnergy));
    if (player.energy < PlayerComp::kFullEnergy) {
        tili_minute = store().getTiliMinute();
        tili_second = store().getTiliSecond();
        every(1, &BaseScene::updataTileTime);
        show_countdown(true);
    } else {
        // At full energy three things end together: the tick, the store's own timing and the
        // visible countdown. Dropping below full again starts the tick and the display through the
        // branch above.
        cancel(&BaseScene::updataTileTime);
        store().closeTiliTime();
        show_countdown(false);
    }
}

void BaseScene::updataTileTime() {
    // The test sees the value left by the previous tick or by updataMoney. If the store goes from
    // 99 to 100 between ticks, this tick still writes 100 and the time, and the next one, a second
    // later, stops the timer and hides the countdown.
    if (energy_shown > 99) {
        energy_shown = PlayerComp::kFullEnergy;
        cancel(&BaseScene::updataTileTime);
        store().closeTiliTime();
        show_countdown(false);
        return;
    }
    const int energy = store().getPlayer()->energy;
    energy_shown = energy;
    if (lbl_energy) lbl_energy->set_text(fmt::format("{}/{}", energy, PlayerComp::kFullEnergy));
    tili_minute = store().getTiliMinute();
    tili_second = store().getTiliSecond();
    if (lbl_time) lbl_time->set_text(countdown_text(tili_minute, tili_second));
}

void BaseScene::updatePhaseProgress() {
    if (!spr_phase) return;
    // The badge is rebuilt from nothing each time, so repeated calls do not stack numbers and
    // bars. The old bar goes here, and bar_phase is pointed at the new one below.
    spr_phase->remove_children();
    const PlayerComp& player = *store().getPlayer();
    const int phase = player.phase;
    const ConfigManager& config = *ConfigManager::Inst();
    const int count = config.mission_count(phase);
    // A phase without tasks shows an empty bar.
    const int percent = count > 0 ? 100 * config.mission_index_in_phase(player.mission, phase) / count : 0;

    spr_phase->add_at(AtlasLabel::create(std::to_string(phase), "res/pic/baseScene/base_number2.png", {13, 17}, '0'),
                      {10, 3});
    spr_phase->add_anchored(Sprite::create("res/pic/baseScene/base_exp_bar_bottom.png"), anchor::kLeft, {22, 10});
    auto bar = ProgressBar::create("res/pic/baseScene/base_exp_bar_top.png", ProgressBar::From::Left);
    bar->set_percent(static_cast<float>(percent));
    bar_phase = spr_phase->add_anchored(bar, anchor::kLeft, {22, 10});
}

void BaseScene::nicknameCallBack() {
    store().onClick(kTopBar, "点击改名与设置");
    const int cost = store().getShow()->resetCost();
    // The text is the price of a new name: a cost of 20 reads "20鑽石", and 0 reads as the free
    // first change.
    const std::string text = cost != 0 ? fmt::format("{}鑽石", cost) : "首次免費";
    // The panel hangs on the scene and not on this layer; off the stage there is no scene and
    // nothing opens.
    if (Scene* holder = host_scene()) holder->add(SettingPanel::create(text));
}

void BaseScene::goldCallBack() {
    store().onClick(kTopBar, "点击钻石");
    // With the products already there the shop opens at once. Otherwise only the request goes out,
    // and its reply 100 calls show_purchase_panel.
    if (store().getPurchase()->has_init_products()) return show_purchase_panel();
    Waiting::send([] { NetManager::Inst()->all_products_100(ConfigManager::Inst()->can); });
}

void BaseScene::show_purchase_panel() {
    // Both ways into the shop pass here, so this also runs when no request was made.
    Loading2::Inst()->remove();
    const DisplayManager& display = *DisplayManager::Inst();
    shell().open_diamond_shop({0.6f * display.W(), 0.95f * display.H()});
}

void BaseScene::coinCallBack() {
    store().onClick(kTopBar, "点击金币");
    shell().open_coin_exchange();
}

void BaseScene::tiliCallBack() {
    store().onClick(kTopBar, "点击体力");
    show_energybuy_panel();
}

void BaseScene::show_energybuy_panel() {
    shell().open_energy_purchase();
}

Vec2 BaseScene::coin_target() const {
    // Adding the centre turns the plate's position, counted from the middle, into screen points;
    // the landing offset then moves from the top right corner into the plate. With the centre at
    // {500, 300}, a plate at {100, 295} gives {540, 545}.
    return item_coin->position() + DisplayManager::Inst()->center() - kLanding;
}

Vec2 BaseScene::gold_target() const {
    return item_gold->position() + DisplayManager::Inst()->center() - kLanding;
}

Vec2 BaseScene::energy_target() const {
    return item_energy->position() + DisplayManager::Inst()->center() - kLanding;
}

Vec2 BaseScene::piece_target() const {
    return item_nickname->position() + DisplayManager::Inst()->center() - kLanding;
}

void BaseScene::nc_need_coin_fly(const Value& fly_in) {
    fly(fly_in, coin_target(), &SpecialManager::show_coin_reward);
}

void BaseScene::nc_need_gold_fly(const Value& fly_in) {
    fly(fly_in, gold_target(), &SpecialManager::show_gold_reward);
}

void BaseScene::nc_need_energy_fly(const Value& fly_in) {
    fly(fly_in, energy_target(), &SpecialManager::show_energy_reward);
}

void BaseScene::nc_need_piece_fly(const Value& fly_in) {
    fly(fly_in, piece_target(), &SpecialManager::show_piece_reward);
}

// The four kinds share this path and differ in the target and in the SpecialManager method passed
// as `show`. The counters are left alone here; they are refreshed when the notification of a
// completed flight arrives.
void BaseScene::fly(const Value& payload, Vec2 target, FlyIn show) {
    // A payload needs both the amount and the starting point; without either, nothing flies.
    if (payload.is_null() || !payload.has("num") || !payload.has("from")) return;
    (SpecialManager::Inst()->*show)(host_scene(), payload["num"].as_int(), point_from_text(payload["from"].as_string()),
                                    target, kFlyTime);
}

void BaseScene::on_reset_nickname(const Value& name) {
    // The lambda owns a copy of the name, so it does not depend on `name` outliving this call.
    Waiting::send([nickname = name.as_string()] { NetManager::Inst()->reset_nickname_907(nickname); });
}

void BaseScene::nc_reset_nickname_907() {
    Loading2::Inst()->remove();
    if (Node* above = parent()) PromptLayer::create()->show_prompt(above, "改名成功~!");
    // The name is read from the store, not from the reply, so the store must hold the new one
    // before this notification goes out. The counters follow because a change of name can cost
    // diamonds.
    if (lbl_nickname) lbl_nickname->set_text(store().getShow()->nickname());
    updataMoney();
}

std::string BaseScene::gift_text(int coin, int diam, int energy) {
    // The fuller combinations are tested first, since a later test would match them too. With 100
    // coins, 20 diamonds and no energy the first test fails and the second names both.
    if (coin > 0 && diam > 0 && energy > 0) return fmt::format("成功領取 {}金幣、{}鑽石、{}體力~!", coin, diam, energy);
    if (coin > 0 && diam > 0) return fmt::format("成功領取 {}金幣、{}鑽石~!", coin, diam);
    if (coin > 0) return fmt::format("成功領取 {}金幣~!", coin);
    if (diam > 0 && energy > 0) return fmt::format("成功領取 {}鑽石、{}體力~!", diam, energy);
    if (diam > 0) return fmt::format("成功領取 {}鑽石~!", diam);
    // The gift's texts name no gift of energy alone; it reads as the others do.
    if (energy > 0) return fmt::format("成功領取 {}體力~!", energy);
    // An empty text tells nc_take_gift_333 to show no toast.
    return {};
}

void BaseScene::nc_take_gift_333(const Value& gift) {
    Loading2::Inst()->remove();
    // Posted before the null check, so the counters are refreshed even when the reply carries no
    // gift.
    post(notify::kUpdataMoney);
    if (gift.is_null()) return;
    const int coin = records::reply_int(gift["coin"]), diam = records::reply_int(gift["diam"]),
              energy = records::reply_int(gift["energy"]);
    // Only diamonds are reported to onReward; coins and energy appear just in the toast.
    if (diam > 0) store().onReward(diam, fmt::format("禮包贈予{}鑽石", diam));
    const std::string text = gift_text(coin, diam, energy);
    if (!text.empty() && host_scene()) PromptLayer::create()->show_prompt(host_scene(), text);
}

void BaseScene::push_Android(const Value& push) {
    const std::string name = push["name"].as_string();
    const int num = push["num"].as_int();
    log_info("str == {}, num == {}, index == {}", name, num, 1);
    // Index 1 is closed before it is used again, so the new reminder takes the place of the
    // earlier one.
    JNIController::closePush_Android(1);
    JNIController::push_Android(name, num, 1);
}

void BaseScene::push_Android2(const Value& push) {
    const std::string name = push["name"].as_string();
    const int num = push["num"].as_int();
    log_info("str == {}, num == {}, index == {}", name, num, 3);
    // Index 3 keeps this reminder apart from the one that push_Android closes and sets under index
    // 1.
    JNIController::push_Android(name, num, 3);
}

void BaseScene::check_new_chat() {
    const int unread = store().getChat()->unread_shouts();
    if (unread > 0 && !chat_panel_open && !chat_bar_shown) show_chat_bar();
    // Runs on every check, even with the bar hidden or nothing unread, so the number is already
    // current when the bar appears.
    if (chat_bar) chat_bar->update_num(unread);
}

void BaseScene::show_chat_bar() {
    // The two flags are never both true: this method sets the bar's and clears the panel's, and
    // show_chat_panel does the reverse.
    chat_bar_shown = true;
    if (chat_bar) {
        chat_bar->update_display();
        chat_bar->set_visible(true);
    }
    chat_panel_open = false;
}

void BaseScene::show_chat_panel() {
    // Keeps a repeated notification from stacking a second panel on the first.
    if (chat_panel_open) return;
    if (chat_bar) chat_bar->set_visible(false);
    chat_bar_shown = false;
    chat_panel_open = true;
    add(shell().make_chat_panel(true), kChatPanelDepth);
}

void BaseScene::on_chat_panel_close() {
    // With both flags now false, the next check that finds unread shouts brings the bar back.
    chat_panel_open = false;
    store().getChat()->setNewChatCount(0);
}

}  // namespace vardel
