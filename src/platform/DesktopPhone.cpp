/*
 * Answers the game's Java calls by class path and method name, with a dictionary as its memory.
 * setX stores its first argument under X and getX reads it back. The login, order, payment and
 * sharing calls return an empty value and leave their outcome in the dictionary for a later
 * getter.
 */
#include "platform/DesktopPhone.h"

#include <random>

#include "engine/Log.h"
#include "engine/Stage.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kSucceeded = 1, kFailed = 2;
/// On this channel the payment status is the number of the product that was paid for.
constexpr int kProductStatusChannel = 201;

int outcome(bool fails) {
    return fails ? kFailed : kSucceeded;
}

/// These ids are credentials, so they do not come from the game's repeatable generator.
std::string random_id() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

// Made at the first request and flushed at once, so the same id comes back in the next run even if
// nothing else is saved.
std::string lasting_id(const std::string& key) {
    if (!settings().has(key)) {
        settings().set(key, random_id());
        settings().flush();
    }
    return settings().get_string(key);
}

}  // namespace

Value DesktopPhone::call(const std::string& class_path, const std::string& method,
                         const std::vector<Value>& arguments) {
    const Value given = Value::array(arguments);
    if (class_path == package_ + "/AlarmClock") {
        log_info("alarm: {} {} {} {}", method, given[0].as_string(), given[1].as_string(), given[2].as_string());
        return {};
    }
    if (class_path != package_ + "/Vardel") return {};

    // The two ids must come before the general "get", which would look for them in words_.
    if (method == "getOpenId") return lasting_id("phone.device");
    if (method == "getSessionid") return lasting_id("phone.aggregator");
    // Dropping three letters makes the key, so getSmsStatus reads the "SmsStatus" that pay()
    // wrote.
    if (method.starts_with("get")) return words_[method.substr(3)];

    if (method.starts_with("set")) {
        words_.set(method.substr(3), given[0]);
    } else if (method == "isLanding") {
        words_.set("LandStatus", outcome(fails_login));
    } else if (method == "isCreatPay") {
        words_.set("CpOrderId", random_id());
        words_.set("CreatSmsStatus", outcome(fails_order));
    } else if (method == "isGamePay") {
        pay(given[0].as_int());
    } else if (method == "showShare") {
        share();
    } else if (method == "exitGame") {
        log_info("phone: asked to exit");
        if (confirm_exit && confirm_exit()) stage().quit();
    }
    return {};
}

void DesktopPhone::pay(int product) {
    log_info("phone: payment for product {} in play money {}", product, fails_payment ? "failed" : "succeeded");
    const bool names_product = words_["ChannelId"].as_int() == kProductStatusChannel;
    // On channel 201 product 7 gives 7 when paid and 0 when not; on other channels the results are
    // 1 and 2.
    words_.set("SmsStatus", !names_product ? outcome(fails_payment) : fails_payment ? 0 : product);
}

void DesktopPhone::share() {
    // Set before the early return, so that a failed share can be read as well.
    words_.set("ShareStatus", outcome(fails_share));
    if (fails_share) return;
    const std::string picture = words_["ShareImage"].as_string();
    log_info("phone: the shared picture is {}", picture);
    if (announce) announce("圖片已儲存至 " + picture);
}

}  // namespace platform
