/*
 * Passes the store's analytics calls on to TalkingData, one call for each event, without touching
 * the player's data.
 */
#include "data/DataManager.h"

#include "core/Analytics.h"
#include "core/ConfigManager.h"

namespace vardel {

// Announces a charge before it is paid. The later onChargeSuccess carries nothing but the order
// id, so both calls must use the same one.
void DataManager::onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                                  double virtualCurrencyAmount) {
    // The currency is fixed, so currencyAmount must be in yuan.
    TDVirtualCurrency::onChargeRequest(orderId, iapId, currencyAmount, "CNY", virtualCurrencyAmount,
                                       std::to_string(ConfigManager::Inst()->can));
}

void DataManager::onChargeSuccess(const std::string& orderId) {
    TDVirtualCurrency::onChargeSuccess(orderId);
}

void DataManager::onPurchase(const std::string& item, int count, double price) {
    TDItem::onPurchase(item, count, price);
}

void DataManager::onReward(double amount, const std::string& reason) {
    TDVirtualCurrency::onReward(amount, reason);
}

void DataManager::onBegin(const std::string& missionId) {
    TDMission::onBegin(missionId);
}

void DataManager::onCompleted(const std::string& missionId) {
    TDMission::onCompleted(missionId);
}

void DataManager::onEvent(const std::string& eventId, const std::string& key, const std::string& value) {
    // Each event carries exactly one key with its value.
    TDTalkingDataGA::onEvent(eventId, {{key, value}});
}

}  // namespace vardel
