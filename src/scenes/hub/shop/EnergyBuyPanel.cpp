/*
 * Supplies the texts, limits and message number for exchanging diamonds into energy; ExchangePanel
 * does the drawing, sending and closing.
 */
#include "scenes/hub/shop/EnergyBuyPanel.h"

#include "data/Components.h"
#include "data/DataManager.h"

namespace vardel {
namespace {

// Kept by reference in the base class, so it must stay at namespace scope. refused_when_full makes
// the panel open with a disabled button when the player's energy is above 99.
constexpr ExchangePanel::Terms kEnergy{
    .class_name = "EnergyBuyPanel",
    .action_picture = "res/pic/common/btn_confirm.png",
    .offer_format = "使用{}鑽石兌換{}點體力",
    .limit_text = "已達今日體力購買次數上限~",
    .count_format = "今日已購買{}/{}次",
    .count_color = {159, 82, 121},
    .refused_when_full = true,
    .cid = 101,
    .success_text = "成功兌換體力~!",
};

ExchangePanel::Numbers energy_numbers() {
    const auto* shop = DataManager::Inst()->getPurchase();
    return {shop->getEnergyBoughtTimes(), shop->getEnergyBuyLimit(), shop->getEnergyBoughtCost(),
            shop->getEnergyBoughtGain()};
}

}  // namespace

Ref<EnergyBuyPanel> EnergyBuyPanel::create() {
    return make<EnergyBuyPanel>();
}

EnergyBuyPanel::EnergyBuyPanel() : ExchangePanel(kEnergy, energy_numbers()) {}

void EnergyBuyPanel::buy_energy_callback_101() {
    on_exchanged();
}

}  // namespace vardel
