// A purchase with real money, which the app around the game creates as an order and pays, and which the game server
// is then told of. It runs on the timers of the panel that started it and stops with that panel.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

/// What is bought: the diamonds of a product (confirmed by cid 171), or the month card (cid 173).
enum class PaidGoods { Diamonds, MonthCard };

/// How a tap on a product pays, by the channel ("can"), the kind of login and the payment switch of the
/// configuration.
enum class PayRoute {
    Nothing,
    /// Only the analytics event of the intent.
    IntentOnly,
    /// The store's receipt is checked by the game server (cid 107).
    StoreReceipt,
    /// The Java part creates an order and pays it, both polled here.
    Bridge,
    /// The Java part pays by itself; the hub's poll confirms it.
    Channel,
};
PayRoute pay_route(int can, int login_kind, int open_pay);

/// The Java part's two status words read 1 when a step succeeded and 2 when it failed; anything else means "not yet".
///
/// Each panel has its own. Closed, the panel takes its polls with it: the phone is never asked to pay for an order
/// of a shop that has gone, and a payment that the Java part finishes later is confirmed by the hub's poll when a
/// hub is next built.
class PaymentBridge {
public:
    static constexpr int kSucceeded = 1;
    static constexpr int kFailed = 2;
    static constexpr int kMonthCardPayId = 9;

    PaymentBridge(PaidGoods goods, Node& panel) : goods_(goods), panel_(panel) {}
    PaymentBridge(const PaymentBridge&) = delete;
    PaymentBridge& operator=(const PaymentBridge&) = delete;

    /// From the tap that starts a purchase until its confirmation is sent.
    bool is_busy() const { return step_ != Step::Idle; }
    /// A tap while an order is asked for asks again for the product tapped last; once an order is paid for, a tap
    /// would have the Java part pay another product under the pay id that the confirmation reads.
    bool takes_taps() const;

    /// The product has been handed over: asks for an order, then for the payment, polling each step every second
    /// on the panel's timers. A failure is told on the panel's parent while it is there.
    void start();
    /// The panel leaves the stage: its polls and a confirmation not yet sent end with it.
    void stop();

    /// What either step does when the Java part reports a failure: forget the order and say so.
    static void forget_failed_order(Node* toast_parent);

    void updateCreatPay(float);
    void updatePay(float);

private:
    enum class Step { Idle, CreatingOrder, Paying, Confirming };

    void send_confirmation();
    /// The two confirmations: the diamonds of the pay id, or the month card.
    void send171();
    void send173(float);
    /// Takes back the status word of the step that failed.
    void fail(void (*reset_word)(int));
    const char* order_key() const;

    Step step_ = Step::Idle;
    const PaidGoods goods_;
    Node& panel_;
};

}  // namespace vardel
