// The month cards: one bought with diamonds, one with real money, each paying a daily reward that is claimed here.
#pragma once

#include <functional>
#include <memory>

#include "core/Prelude.h"
#include "data/PurchaseComp.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/hub/shop/PaymentBridge.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class MonthCardLayer : public PopupLayer {
public:
    static constexpr int kClaimMenuTag = 6645093;
    /// The action tag of a claimable button's pulse.
    static constexpr int kPulseTag = 1;

    static Ref<MonthCardLayer> create();
    MonthCardLayer();

    void on_enter() override;
    void on_exit() override;
    void on_back() override;
    void close() override;

    void goldButtonCallBack();
    void moneyButtonCallBack();
    void goldLingquCallback();
    void moneyLingquCallback();

    // Replies.
    void _151Callback(const Value& rewards);
    void _153Callback(const Value& rewards);
    void _157Callback(const Value& rewards);
    void _173CallBack();
    void iOS_vardel9_buy(const Value& rewards);
    /// Never called.
    void sendPay(float);
    /// Takes the wait overlay and the cards away.
    void closeMonthCardLayer();

    /// Whether the card bought with real money is offered on this channel.
    static bool offers_money_card();
    Button* claim_button(int card) const { return card == 1 ? card1_claim_ : card2_claim_; }
    Sprite* card_picture(int card) const { return card == 1 ? card1_picture_ : card2_picture_; }

private:
    void read_cards();
    void creat_view();
    void gold_view();
    void money_view();
    void creat_lingqu();
    /// Rebuilds a card's tag of days left; none while the card is not held. Returns its label.
    Label* build_days_tag(Sprite* picture, Weak<Sprite>& tag, const MonthlyCardItem* card, float fx, float top_gap);
    static void show_claim_state(Button* claim, const MonthlyCardItem* card, bool pulse);
    void claim(const MonthlyCardItem* card, const std::function<void()>& request);

    Weak<Sprite> frame_;
    Weak<Sprite> card1_tag_, card2_tag_;
    Weak<Sprite> card1_picture_, card2_picture_;
    std::shared_ptr<MonthlyCardItem> card1_, card2_;
    Weak<Button> card1_claim_, card2_claim_;
    Weak<Label> mail_hint_;
    Weak<Label> card2_days_;
    Weak<Menu> claim_menu_;
    PaymentBridge bridge_{PaidGoods::MonthCard, *this};
};

}  // namespace vardel
