/*
 * Turns reports about charges, rewards, purchases, missions, events and the player into log lines
 * that start with "analytics: ". Each call writes one line at once and keeps nothing, so the order
 * of the lines is the order of the calls. The account setters are reached through the pointer that
 * TDAccount::setAccount returns.
 */
#include "core/Analytics.h"

#include "engine/Lasting.h"
#include "engine/Log.h"

namespace vardel {

using engine::log_info;

void TDVirtualCurrency::onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                                        const std::string& currencyType, double virtualCurrencyAmount,
                                        const std::string& paymentType) {
    log_info("analytics: charge-request {} {} {} {} {} {}", orderId, iapId, currencyAmount, currencyType,
             virtualCurrencyAmount, paymentType);
}

void TDVirtualCurrency::onChargeSuccess(const std::string& orderId) {
    log_info("analytics: charge-success {}", orderId);
}

void TDVirtualCurrency::onReward(double amount, const std::string& reason) {
    log_info("analytics: reward {} {}", amount, reason);
}

void TDItem::onPurchase(const std::string& item, int count, double price) {
    log_info("analytics: purchase {} {} {}", item, count, price);
}

void TDMission::onBegin(const std::string& missionId) {
    log_info("analytics: mission-begin {}", missionId);
}

void TDMission::onCompleted(const std::string& missionId) {
    log_info("analytics: mission-completed {}", missionId);
}

void TDTalkingDataGA::onEvent(const std::string& eventId, const std::map<std::string, std::string>& parameters) {
    // The number of pairs varies, so the text is joined first and logged as one argument. Event
    // "pass" with b=2 and a=1 logs "pass a=1 b=2"; an empty map logs the id alone.
    std::string line = eventId;
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    log_info("analytics: event {}", line);
}

TDAccount* TDAccount::setAccount(const std::string& id) {
    log_info("analytics: account {}", id);
    // The id does not select the object, and the caller does not own it.
    return &engine::lasting<TDAccount>();
}

void TDAccount::setLevel(int level) {
    log_info("analytics: level {}", level);
}

void TDAccount::setGender(int gender) {
    log_info("analytics: gender {}", gender);
}

void TDAccount::setAccountType(int type) {
    log_info("analytics: account-type {}", type);
}

void TDAccount::setAccountName(const std::string& name) {
    log_info("analytics: account-name {}", name);
}

}  // namespace vardel
