// The analytics kit. Its reports go to the log; nothing is sent anywhere.
#pragma once

#include <map>
#include <string>

namespace vardel {

// The order id is what joins a success to its request: the success line carries no amount or
// currency, so these have to be read from the request line.
class TDVirtualCurrency {
public:
    static void onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                                const std::string& currencyType, double virtualCurrencyAmount,
                                const std::string& paymentType);
    static void onChargeSuccess(const std::string& orderId);
    static void onReward(double amount, const std::string& reason);
};

class TDItem {
public:
    static void onPurchase(const std::string& item, int count, double price);
};

class TDMission {
public:
    static void onBegin(const std::string& missionId);
    static void onCompleted(const std::string& missionId);
};

class TDTalkingDataGA {
public:
    // The map is sorted by key, so the pairs come out in the same order however the caller filled
    // it.
    static void onEvent(const std::string& eventId, const std::map<std::string, std::string>& parameters);
};

// Has no fields: what a setter is given goes into the log and cannot be read back.
class TDAccount {
public:
    /// Opens the account of this player id.
    static TDAccount* setAccount(const std::string& id);
    void setLevel(int level);
    void setGender(int gender);
    void setAccountType(int type);
    void setAccountName(const std::string& name);
};

}  // namespace vardel
