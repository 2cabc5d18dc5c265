// The one place that calls the app's Java part. Its statuses are polled, and the reader sets them back to 0.
#pragma once

#include <string>

namespace vardel {

/// A method that the Java part lacks does nothing, and gives 0 or an empty text.
class JNIController {
public:
    // Local notifications.
    static void push_Android(const std::string& name, int number, int kind);
    static void closePush_Android(int kind);

    // The login aggregator. Its status is 1 after a success and 2 after a failure.
    static void isLanding(int type);
    static void isUnLanding();
    static int getLandStatus();
    static void setLandStatus(int status);
    static std::string getSessionid();

    // The device and the app.
    static std::string getOpenId();
    static int getNetworkAvailable();
    static int getRestartApplication();
    static void setRestartApplication(int flag);
    static void exitGame(int code);

    // Sharing. Its status is 1 when shared, and 2 or 3 when it ended otherwise.
    static void showShare(int kind, int value);
    static void setShareImage(const std::string& path);
    static int getShareStatus();
    static void setShareStatus(int status);
    static void shareText();

    // Payment.
    static void isCreatPay(int id);
    static void isGamePay(int id);
    static std::string getCpOrderId();
    static int getCreatSmsStatus();
    static void setCreatSmsStatus(int status);
    static int getSmsStatus();
    static void setSmsStatus(int status);
    static int getMoneyStatus();
    static void setMoneyStatus(int status);
    static int getGoldStatus();
    static void setGoldStatus(int status);
    static int getPayId();
    static void setPayId(int id);
    static std::string getProductId();
    static void setProductId(const std::string& id);
    static void setChannelId(int id);
    static void setSidId(const std::string& sid);

    // What the channel is told of the player.
    static void setUserId(const std::string& id);
    static void setPlayerName(const std::string& name);
    static void setPlayerLevel(const std::string& level);
    static void setPlayerGold(const std::string& amount);
    static void isExtendData();
    static void setData(int kind);
};

}  // namespace vardel
