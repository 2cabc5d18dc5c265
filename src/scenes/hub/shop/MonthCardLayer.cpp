/*
 * Shows two monthly cards with their days left, their buy buttons and their daily claims. Card
 * data is read from the purchase store into card1_ and card2_, and the drawing methods work from
 * those copies of the handles, so the reply handlers call read_cards before they redraw. The first
 * card is bought by request 151 and claimed by 153; the second goes through a payment route and is
 * claimed by 157. Replies are observed from on_enter to on_exit, and the handlers update the tags
 * and claim buttons in place rather than rebuilding the panel.
 */
#include "scenes/hub/shop/MonthCardLayer.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/SettingKeys.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/Waiting.h"

namespace vardel {
namespace {

constexpr auto kDir = "res/pic/panel/month/";
constexpr Color kGrey{166, 166, 166};
constexpr Color kRed{255, 0, 0};
/// The channels that sell the card bought with real money.
constexpr int kMoneyCardChannels[] = {0, 100, 900, 901, 1000};

std::string pic(const char* name) {
    return std::string(kDir) + name;
}

// A missing card reads as not held, so callers need no null check of their own.
int status_of(const MonthlyCardItem* card) {
    return card ? card->getStatus() : MonthlyCardItem::kNotHeld;
}

/// Where a reward flies from, as the fly-in effect reads it.
Value flight(int amount, Vec2 from) {
    // The doubled braces print as single ones, so a start at 320, 480 becomes the text
    // "{320.000000,480.000000}".
    return Value::dict({{"num", amount}, {"from", fmt::format("{{{:f},{:f}}}", from.x, from.y)}});
}

/// The card's buttons grow by the common pressed scale, not the smaller one of the shared picture buttons.
Ref<Button> card_button(const std::string& picture, Button::Callback on_tap) {
    auto pressed = Sprite::create(picture);
    pressed->set_scale(1.02f);
    return Button::with_looks(Sprite::create(picture), pressed, {}, std::move(on_tap));
}

Ref<Button> button_with_label(const std::string& label, Button::Callback on_tap) {
    auto button = card_button(pic("month_button.png"), std::move(on_tap));
    // Each look gets a label sprite of its own, because a node can hang under only one parent.
    for (Node* look : {button->normal_look(), button->pressed_look()}) {
        look->add_at(Sprite::create(label), look->at(0.5f, 0.48f));
    }
    return button;
}

}  // namespace

Ref<MonthCardLayer> MonthCardLayer::create() {
    return make<MonthCardLayer>();
}

// True only when the configured channel is in the list: 900 offers the second card, 200 does not.
bool MonthCardLayer::offers_money_card() {
    const int can = ConfigManager::Inst()->can;
    for (int channel : kMoneyCardChannels) {
        if (channel == can) return true;
    }
    return false;
}

MonthCardLayer::MonthCardLayer() {
    // The cards must be read before the view is built, as the tags and claim buttons are drawn
    // from them.
    read_cards();
    const auto* display = DisplayManager::Inst();
    add_at(Sprite::create("res/pic/panel/newSignin7/newSignin_di.png"), display->center());
    frame_ = add_at(Sprite::create(pic("month_dikuang.png")), display->center());
    set_panel(frame_);
    creat_view();
}

void MonthCardLayer::read_cards() {
    auto* shop = DataManager::Inst()->getPurchase();
    card1_ = shop->getMonthlyCard1();
    card2_ = shop->getMonthlyCard2();
}

void MonthCardLayer::creat_view() {
    Sprite* frame = frame_;
    card1_picture_ = frame->add_at(Sprite::create(pic("month_gold.png")), frame->at(0.5f, 0.76f));
    auto buy1 = button_with_label(pic("month_888.png"), [this] { goldButtonCallBack(); });
    // The menu lies at the frame's origin, so the button's position can be given directly in the
    // frame's coordinates.
    frame->add(Menu::at_origin({buy1}));
    buy1->set_position(frame->at(0.5f, 0.56f));
    gold_view();

    if (offers_money_card()) {
        Sprite* picture = frame->add_at(Sprite::create(pic("month_money.png")), frame->at(0.525f, 0.32f));
        card2_picture_ = picture;
        auto hint = Label::create("請先領取郵件.", {DisplayManager::fangzhengFont(), 20}, kRed);
        // The hint starts hidden; sendPay shows it and money_view hides it again.
        hint->set_visible(false);
        mail_hint_ = picture->add_anchored(hint, anchor::kTopRight, {picture->width() - 6, -1});
        auto buy2 = button_with_label(pic("month_30.png"), [this] { moneyButtonCallBack(); });
        frame->add(Menu::at_origin({buy2}));
        buy2->set_position(frame->at(0.5f, 0.12f));
        money_view();
    }
    creat_lingqu();
}

// Replaces the days tag on a card's picture and returns its number label, or null when no tag is
// due. The caller's weak handle is updated to the new tag, so the next call can find and remove
// it.
Label* MonthCardLayer::build_days_tag(Sprite* picture, Weak<Sprite>& tag, const MonthlyCardItem* card, float fx,
                                      float top_gap) {
    // The old tag goes before the early return, so a card that has run out loses its tag too: one
    // day left still builds one, zero does not.
    if (Sprite* old = tag) old->remove();
    if (!picture || !card || card->getDaysRest() < 1) return nullptr;
    Sprite* built = picture->add_anchored(Sprite::create(pic("month_tishi2.png")), anchor::kTop,
                                          {fx * picture->width(), picture->height() - top_gap});
    tag = built;
    auto days = Label::create(fmt::format("{}", card->getDaysRest()), {DisplayManager::fangzhengFont(), 25}, kRed);
    return built->add_at(days, built->at(0.52f, 0.68f));
}

void MonthCardLayer::gold_view() {
    build_days_tag(card1_picture_, card1_tag_, card1_.get(), 0.53f, 14);
}

void MonthCardLayer::money_view() {
    // The label is kept so that iOS_vardel9_buy can change the number without building the tag
    // again.
    card2_days_ = build_days_tag(card2_picture_, card2_tag_, card2_.get(), 0.5f, 8);
    if (Label* hint = mail_hint_) hint->set_visible(false);
}

// Both claim buttons are built on every channel, even where the second card is not for sale;
// show_claim_state hides the button of a card that is not held.
void MonthCardLayer::creat_lingqu() {
    Sprite* frame = frame_;
    auto claim1 = card_button("res/pic/building/btn_take.png", [this] { goldLingquCallback(); });
    auto claim2 = card_button("res/pic/building/btn_take.png", [this] { moneyLingquCallback(); });
    claim1->set_position(frame->at(0.85f, 0.56f));
    claim2->set_position(frame->at(0.85f, 0.12f));
    card1_claim_ = claim1.get();
    card2_claim_ = claim2.get();
    claim_menu_ = frame->add(Menu::at_origin({claim1, claim2}), {}, kClaimMenuTag);
    show_claim_state(claim1, card1_.get(), true);
    show_claim_state(claim2, card2_.get(), true);
}

// Brings a claim button in line with its card: hidden when not held, grey when taken today,
// pulsing when it can be taken. Grey is only a colour, so a tap still reaches claim(), which then
// says that the reward has been taken.
void MonthCardLayer::show_claim_state(Button* claim, const MonthlyCardItem* card, bool pulse) {
    if (!claim) return;
    const int status = status_of(card);
    claim->set_visible(status != MonthlyCardItem::kNotHeld);
    if (status == MonthlyCardItem::kTakenToday) claim->set_color(kGrey);
    // A daily reward's reply only shows or greys the button: a pulse begun when it opened goes on.
    if (!pulse) return;
    // The running pulse is stopped first so that two never work on the same button, and the scale
    // is set back because a pulse may stop part way, say at 1.06.
    claim->stop_action(kPulseTag);
    claim->set_scale(1);
    if (status == MonthlyCardItem::kTakeable) {
        claim->run(act::forever(act::sequence({act::scale_to(0.5f, 1.1f), act::scale_to(0.5f, 1.0f)})), kPulseTag);
    }
}

void MonthCardLayer::on_enter() {
    PopupLayer::on_enter();
    observe(reply_name(151), &MonthCardLayer::_151Callback);
    observe(reply_name(153), &MonthCardLayer::_153Callback);
    observe(reply_name(157), &MonthCardLayer::_157Callback);
    observe(reply_name(173), &MonthCardLayer::_173CallBack);
    observe(notify::kIosMonthlyCard2, &MonthCardLayer::iOS_vardel9_buy);
}

void MonthCardLayer::on_exit() {
    stop_observing();
    // The bridge is stopped along with the observers, so it does not go on working for a panel
    // that has left the scene.
    bridge_.stop();
    PopupLayer::on_exit();
}

void MonthCardLayer::on_back() {
    const bool acts = back_key.press("MonthCardLayer");
    if (!acts) return;
    // While a guide step is active the back key does nothing, so the player cannot leave the panel
    // in the middle of the guide.
    if (DataManager::Inst()->current_guide_step() == 0) remove();
}

void MonthCardLayer::close() {
    AudioManager::Inst()->goback_effect();
    remove();
}

void MonthCardLayer::goldButtonCallBack() {
    Loading2::Inst()->show_loading();
    NetManager::Inst()->buy_monthly_card1_151();
}

// Starts buying the second card by the route that the configuration gives. Two routes only record
// an event, and unknown ones do nothing. For the other two the order details are handed to
// JNIController before the payment is started.
void MonthCardLayer::moneyButtonCallBack() {
    const auto* config = ConfigManager::Inst();
    auto* store = DataManager::Inst();
    const PayRoute route = pay_route(config->can, config->baiOrYijie, config->openPay);
    if (route == PayRoute::IntentOnly || route == PayRoute::StoreReceipt) {
        // The card has no receipt route of its own, so that configuration only notes the intent.
        return store->onEvent("支付意向", "支付界面", "点击购买钻石");
    }
    if (route != PayRoute::Bridge && route != PayRoute::Channel) return;
    // A bridge that is not taking taps blocks both routes, while a nonzero SMS status blocks only
    // the channel route.
    if (!bridge_.takes_taps() || (route == PayRoute::Channel && JNIController::getSmsStatus() != 0)) return;
    JNIController::setChannelId(config->can);
    JNIController::setGoldStatus(0);
    JNIController::setPlayerName(store->getShow()->nickname());
    JNIController::setSidId(store->getLogin()->obtain_sid());
    JNIController::setProductId("vardel_9");
    JNIController::setPayId(PaymentBridge::kMonthCardPayId);
    // The bridge route ends here; the call below belongs to the channel route alone.
    if (route == PayRoute::Bridge) return bridge_.start();
    JNIController::isGamePay(PaymentBridge::kMonthCardPayId);
}

// Sends the request only for a card that can be taken now. One already taken today gives a prompt,
// and a card not held, or in an unknown state, does nothing.
void MonthCardLayer::claim(const MonthlyCardItem* card, const std::function<void()>& request) {
    switch (status_of(card)) {
        case MonthlyCardItem::kTakeable:
            // The loading sign goes up before the request and is taken down by the reply handler,
            // _153Callback or _157Callback.
            Loading2::Inst()->show_loading();
            request();
            break;
        case MonthlyCardItem::kTakenToday:
            PromptLayer::create()->show_prompt(scene(), "已領取");
            break;
        default:
            break;
    }
}

void MonthCardLayer::goldLingquCallback() {
    claim(card1_.get(), [] { NetManager::Inst()->take_monthly_card1_daily_reward_153(); });
}

void MonthCardLayer::moneyLingquCallback() {
    claim(card2_.get(), [] { NetManager::Inst()->take_monthly_card2_daily_reward_157(); });
}

void MonthCardLayer::_151Callback(const Value& rewards) {
    log_info("_151Callback_________1");
    Loading2::Inst()->remove();
    // The store must be read again before the button and tags are redrawn, or they would show the
    // card as it was before the purchase.
    read_cards();
    log_info("_151Callback_________2");
    const int status = status_of(card1_.get());
    // A state the panel does not know is not logged as a fourth one.
    if (status >= MonthlyCardItem::kNotHeld && status <= MonthlyCardItem::kTakenToday)
        log_info("_151Callback_________2_{}", status + 1);
    show_claim_state(card1_claim_, card1_.get(), true);
    log_info("_151Callback_________3");
    // Only the tags are built again, so that the mail hint that the days view hides is not lost with them.
    gold_view();
    // The second card has no picture on channels that do not sell it, and then there is no tag to
    // refresh.
    if (card2_picture_) money_view();
    log_info("_151Callback_________4");
    post(notify::kUpdataMoney);
    PromptLayer::create()->show_prompt(scene(), "購買成功");
    const auto* display = DisplayManager::Inst();
    // A reply without a dictionary still counts as a purchase; only the fly-in effect is left out.
    if (rewards.is_dict())
        post(notify::kNeedPieceFly,
             flight(records::reply_int(rewards["piece"]), {display->halfW(), 0.7f * display->H()}));
    log_info("_151Callback_________5");
}

void MonthCardLayer::_153Callback(const Value& rewards) {
    Loading2::Inst()->remove();
    read_cards();
    // Claiming changes the status to be shown, so the button is updated from the freshly read
    // card, without touching its pulse.
    show_claim_state(card1_claim_, card1_.get(), false);
    post(notify::kUpdataMoney);
    PromptLayer::create()->show_prompt(scene(), "領取成功");
    const auto* display = DisplayManager::Inst();
    if (rewards.is_dict())
        post(notify::kNeedGoldFly,
             flight(records::reply_int(rewards["diam"]), {display->halfW(), 0.62f * display->H()}));
}

void MonthCardLayer::_157Callback(const Value& rewards) {
    Loading2::Inst()->remove();
    read_cards();
    // The same steps as for the first card, on the second card's button and handle.
    show_claim_state(card2_claim_, card2_.get(), false);
    post(notify::kUpdataMoney);
    PromptLayer::create()->show_prompt(scene(), "領取成功");
    const auto* display = DisplayManager::Inst();
    // The reward starts at 0.4 of the height, below the 0.62 used for the first card, as the
    // second card sits lower on the panel.
    if (rewards.is_dict())
        post(notify::kNeedGoldFly,
             flight(records::reply_int(rewards["diam"]), {display->halfW(), 0.4f * display->H()}));
}

void MonthCardLayer::_173CallBack() {
    // The cards are not drawn again.
    Loading2::Inst()->remove();
    settings().set(setting::kOrderId173, "");
    // The setting is flushed before the charge is reported, so the change to the stored order does
    // not wait for a later save.
    settings().flush();
    DataManager::Inst()->onChargeSuccess(JNIController::getCpOrderId());
    post(notify::kUpdataMoney);
}

void MonthCardLayer::iOS_vardel9_buy(const Value& rewards) {
    read_cards();
    // The label exists only while the second card has a days tag; a card that is gone from the
    // store is written as 0.
    if (Label* days = card2_days_) days->set_text(fmt::format("{}", card2_ ? card2_->getDaysRest() : 0));
    const auto* display = DisplayManager::Inst();
    if (rewards.is_dict())
        post(notify::kNeedPieceFly,
             flight(records::reply_int(rewards["piece"]), {display->halfW(), 0.4f * display->H()}));
    PromptLayer::show("購買成功");
}

// Closes a payment whose result is still to come by mail: it reports the charge, shows the mail
// hint and a prompt, then closes the panel after a second.
void MonthCardLayer::sendPay(float) {
    Loading2::Inst()->remove();
    DataManager::Inst()->onChargeSuccess(JNIController::getCpOrderId());
    if (Label* hint = mail_hint_) hint->set_visible(true);
    post(notify::kUpdataMoney);
    PromptLayer::show("購買結果請稍後去郵件確認.");
    // The loading sign removed above is put up again to cover the last second; closeMonthCardLayer
    // takes it down.
    Loading2::Inst()->show_loading();
    after(1.0f, "close_month_cards", [this] { closeMonthCardLayer(); });
}

void MonthCardLayer::closeMonthCardLayer() {
    // The loading sign is not part of this panel, so it has to be removed separately or it would
    // stay on screen.
    Loading2::Inst()->remove();
    remove();
}

}  // namespace vardel
