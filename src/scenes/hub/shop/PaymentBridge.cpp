#include "scenes/hub/shop/PaymentBridge.h"

#include <fmt/core.h>

#include "core/JNIController.h"
#include "core/SettingKeys.h"
#include "data/DataManager.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {
namespace {

constexpr float kPollSeconds = 1.0f;
// The Java part closes its payment screen first.
constexpr float kConfirmDelay = 0.8f;
constexpr int kNoProduct = 100;

constexpr auto kPaymentFailed = "支付失敗";

constexpr int kStoreChannel = 200;
constexpr int kChannelOfItsOwn = 201;

}  // namespace

PayRoute pay_route(int can, int login_kind, int open_pay) {
    if (can == kChannelOfItsOwn) return PayRoute::Channel;
    if (can != kStoreChannel || login_kind < 0 || login_kind > 3) return PayRoute::Nothing;
    if (open_pay != 1) return PayRoute::IntentOnly;
    return login_kind == 0 ? PayRoute::StoreReceipt : PayRoute::Bridge;
}

namespace {

constexpr auto kCreatePoll = "updateCreatPay";
constexpr auto kPayPoll = "updatePay";
constexpr auto kConfirmation = "send_confirmation";

}  // namespace

const char* PaymentBridge::order_key() const {
    return goods_ == PaidGoods::Diamonds ? setting::kOrderId171 : setting::kOrderId173;
}

bool PaymentBridge::takes_taps() const {
    if (step_ != Step::Idle && step_ != Step::CreatingOrder) return false;
    // Keeps a payment finished after its shop closed, left for the hub's poll, from being paid over by a new order.
    return JNIController::getSmsStatus() != kSucceeded;
}

void PaymentBridge::start() {
    if (!takes_taps()) return;
    step_ = Step::CreatingOrder;
    Loading2::Inst()->show_loading();
    JNIController::isCreatPay(goods_ == PaidGoods::Diamonds ? JNIController::getPayId() : kMonthCardPayId);
    panel_.every(kPollSeconds, kCreatePoll, [this](float dt) { updateCreatPay(dt); });
}

void PaymentBridge::stop() {
    for (const char* timer : {kCreatePoll, kPayPoll, kConfirmation}) panel_.cancel(timer);
    step_ = Step::Idle;
}

void PaymentBridge::updateCreatPay(float) {
    Loading2::Inst()->remove();
    const int status = JNIController::getCreatSmsStatus();
    if (status == kFailed) {
        panel_.cancel(kCreatePoll);
        return fail(&JNIController::setCreatSmsStatus);
    }
    if (status != kSucceeded) return;
    JNIController::setCreatSmsStatus(0);
    panel_.cancel(kCreatePoll);
    const std::string order = JNIController::getCpOrderId();
    auto* store = DataManager::Inst();
    if (goods_ == PaidGoods::Diamonds) {
        settings().set(order_key(), order);
        settings().flush();
        store->onChargeRequest(order, fmt::format("{}鑽石", JNIController::getGoldStatus()),
                               JNIController::getMoneyStatus(), 0);
        JNIController::isGamePay(JNIController::getPayId());
    } else {
        log_info("<><><><><><> updateCreatPay");
        store->onChargeRequest(order, "月卡", JNIController::getMoneyStatus(), 0);
        settings().set(order_key(), order);
        settings().flush();
        JNIController::isGamePay(kMonthCardPayId);
    }
    step_ = Step::Paying;
    panel_.every(kPollSeconds, kPayPoll, [this](float dt) { updatePay(dt); });
}

void PaymentBridge::updatePay(float) {
    Loading2::Inst()->remove();
    const int status = JNIController::getSmsStatus();
    if (status == kFailed) {
        panel_.cancel(kPayPoll);
        return fail(&JNIController::setSmsStatus);
    }
    if (status != kSucceeded) return;
    JNIController::setSmsStatus(0);
    if (goods_ == PaidGoods::Diamonds) {
        settings().set(setting::kPayBool, false);
    } else {
        log_info("<><><><><><> updatePay");
    }
    panel_.cancel(kPayPoll);
    step_ = Step::Confirming;
    Loading2::Inst()->show_loading();
    panel_.after(kConfirmDelay, kConfirmation, [this] { send_confirmation(); });
}

void PaymentBridge::send_confirmation() {
    // The panel's own reply handler takes the overlay down and settles the order.
    Loading2::Inst()->show_loading();
    if (goods_ == PaidGoods::Diamonds) {
        send171();
    } else {
        send173(0);
    }
    step_ = Step::Idle;
}

void PaymentBridge::send171() {
    // The pay id is read now, after the payment, as the Java part keeps it.
    NetManager::Inst()->diam_purchase_immediately_171(fmt::format("vardel_{}", JNIController::getPayId()));
}

void PaymentBridge::send173(float) {
    // The month card is known by the request itself; no pay id goes with it.
    NetManager::Inst()->monthly_purchase_immediately_173();
}

void PaymentBridge::fail(void (*reset_word)(int)) {
    step_ = Step::Idle;
    forget_failed_order(panel_.parent());
    // The step that failed owns its status word; the other one is left as the Java part wrote it.
    reset_word(0);
}

void PaymentBridge::forget_failed_order(Node* toast_parent) {
    Loading2::Inst()->remove();
    settings().set(setting::kCpOrderId, "");
    settings().set(setting::kProductIndex, kNoProduct);
    settings().set(setting::kPayBool, false);
    settings().flush();
    if (Node* parent = toast_parent ? toast_parent : stage().running_scene()) {
        PromptLayer::create()->show_prompt(parent, kPaymentFailed);
    }
}

}  // namespace vardel
