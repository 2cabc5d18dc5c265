/*
 * Supplies the texts, limits and message number for exchanging diamonds into coins; ExchangePanel
 * does the drawing, sending and closing.
 */
#include "scenes/hub/shop/CoinExchangePanel.h"

#include "data/Components.h"
#include "data/DataManager.h"

namespace vardel {
namespace {

// The base class keeps a reference to these terms, so they must outlive every panel, as this
// constant at namespace scope does.
constexpr ExchangePanel::Terms kCoins{
    .class_name = "CoinExchangePanel",
    .action_picture = "res/pic/common/btn_purchase.png",
    .offer_format = "使用{}鑽石兌換{}金幣",
    .limit_text = "已達今日金幣兌換次數上限~",
    .count_format = "今日已兌換{}/{}次",
    .count_color = {166, 166, 166},
    .refused_when_full = false,
    .cid = 103,
    .success_text = "成功兌換金幣~!",
};

ExchangePanel::Numbers coin_numbers() {
    const auto* shop = DataManager::Inst()->getPurchase();
    // The order must follow the fields of Numbers: done today, daily limit, cost, gain.
    return {shop->getCoinExchangedTimes(), shop->getCoinExchangeLimit(), shop->getCoinExchangeCost(),
            shop->getCoinExchangeGain()};
}

}  // namespace

Ref<CoinExchangePanel> CoinExchangePanel::create() {
    return make<CoinExchangePanel>();
}

CoinExchangePanel::CoinExchangePanel() : ExchangePanel(kCoins, coin_numbers()) {}

void CoinExchangePanel::nc_exchange_coin_103() {
    on_exchanged();
}

}  // namespace vardel
