/*
 * Answers the game's calls by class and method name. An action runs from a table and leaves its
 * outcome in a shared map of words, which the game reads afterwards with a get call; set calls
 * write the same map. So setShareImage has to come before showShare, and a status is worth reading
 * only after its action. The device id and the order count live in the settings and outlast the
 * run.
 */
#include "platform/Phone.h"

#include <filesystem>
#include <random>

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/PhoneSheet.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kPending = 0, kSucceeded = 1, kFailed = 2;
constexpr int kMonthCard = 9;
constexpr int kDiamondsPerUnitOfMoney = 10;

// The id is a credential, so it does not come from the engine's repeatable generator.
std::string device_id() {
    if (settings().get_string(Phone::kDeviceIdKey).empty()) {
        // Made once, at the first request, and flushed at once so that later runs find the same
        // id. Four draws of eight hex digits give 32 characters.
        std::random_device random;
        settings().set(Phone::kDeviceIdKey,
                       fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        settings().flush();
    }
    return settings().get_string(Phone::kDeviceIdKey);
}

/// Returns the copy's path, or nothing when it cannot be made.
std::optional<std::string> keep_picture(const std::string& picture) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(files().writable_folder()) / "shared";
    const fs::path copy = folder / fmt::format("{}.png", host().clock->seconds());
    std::error_code error;
    // A folder that cannot be made needs no check of its own, because the copy into it then fails
    // and returns nothing. Copies made at the same clock reading share a name, and the later one
    // replaces the earlier.
    fs::create_directories(folder, error);
    if (!fs::copy_file(picture, copy, fs::copy_options::overwrite_existing, error)) return {};
    return copy;
}

}  // namespace

Phone::Phone() {
    // Only words seeded here can be reached by get and set, since call() looks names up without
    // adding them.
    for (const char* word : {"LandStatus", "ShareStatus", "SmsStatus", "CreatSmsStatus", "MoneyStatus", "GoldStatus",
                             "PayId", "ChannelId", "RestartApplication"}) {
        words_[word] = 0;
    }
    for (const char* word : {"Sessionid", "CpOrderId", "ProductId", "SidId", "UserId", "ShareImage", "PlayerName",
                             "PlayerLevel", "PlayerGold"}) {
        words_[word] = "";
    }
    words_["NetworkAvailable"] = 1;

    methods_ = {
        {"Vardel.isLanding", [this](const Value&) { log_in(); }},
        {"Vardel.isUnLanding", [this](const Value&) { words_["Sessionid"] = ""; }},
        {"Vardel.isCreatPay", [this](const Value&) { create_order(); }},
        {"Vardel.isGamePay", [this](const Value& a) { pay(a[0].as_int()); }},
        {"Vardel.showShare", [this](const Value&) { share(); }},
        {"Vardel.shareText", [](const Value&) { log_info("phone: share ended"); }},
        {"Vardel.exitGame", [](const Value&) { PhoneSheet::ask_to_quit(); }},
        {"Vardel.setData", [](const Value& a) { log_info("phone: player event {}", a[0].as_int()); }},
        {"Vardel.isExtendData", [](const Value&) { log_info("phone: player data reported"); }},
        {"AlarmClock.push_Android",
         [](const Value& a) { log_info("phone: alarm {} at {}: {}", a[2].as_int(), a[1].as_int(), a[0].as_string()); }},
        {"AlarmClock.closePush_Android", [](const Value& a) { log_info("phone: alarm {} cancelled", a[0].as_int()); }},
    };
}

Value Phone::call(const std::string& class_path, const std::string& method, const std::vector<Value>& arguments) {
    // The path before the last slash is dropped: "a/b/Vardel" with "getPayId" gives
    // "Vardel.getPayId". Without a slash, rfind's npos plus one wraps to 0 and the whole path is
    // kept.
    const std::string name = fmt::format("{}.{}", class_path.substr(class_path.rfind('/') + 1), method);
    if (name == "Vardel.getOpenId") return device_id();
    // The table goes before the words, so "Vardel.setData" is run as an action and not taken for a
    // write to a word "Data".
    if (const auto found = methods_.find(name); found != methods_.end()) {
        found->second(Value::array(arguments));
        return {};
    }
    const bool reads = name.starts_with("Vardel.get");
    // A set without arguments stops here, as front() below needs at least one.
    if (!reads && (!name.starts_with("Vardel.set") || arguments.empty())) return {};
    const auto word = words_.find(method.substr(3));
    if (word == words_.end()) return {};
    if (reads) return word->second;
    word->second = arguments.front();
    return {};
}

// The session id is the device id, so a guest whose session the server ends comes back to her own account.
void Phone::log_in() {
    words_["Sessionid"] = faults.login ? "" : device_id();
    words_["LandStatus"] = faults.login ? kFailed : kSucceeded;
}

void Phone::create_order() {
    if (!faults.order) open_order();
    // A failed order also closes one left open earlier, so the next payment takes the path without
    // an order.
    order_is_open_ = !faults.order;
    words_["CreatSmsStatus"] = faults.order ? kFailed : kSucceeded;
}

void Phone::open_order() {
    constexpr char kCountKey[] = "phone.orders";
    // The count goes up before it is used, so orders opened at the same clock reading still get
    // different ids.
    settings().set(kCountKey, settings().get_int(kCountKey) + 1);
    words_["CpOrderId"] = fmt::format("play-{}-{}", host().clock->seconds(), settings().get_int(kCountKey));
    words_["MoneyStatus"] = words_["GoldStatus"].as_int() / kDiamondsPerUnitOfMoney;
}

void Phone::pay(int product) {
    // Paying uses the order up: a second payment without a new order goes to the other branch.
    if (std::exchange(order_is_open_, false)) {
        words_["SmsStatus"] = faults.payment ? kFailed : kSucceeded;
    } else {
        // The hub reads the outcome of a payment without an order, and takes any status up to 7 for a purchase.
        open_order();
        // Product 9 reports 9 here and other products 1. A declined payment stays at 0, since
        // kFailed is 2 and would pass for a purchase.
        words_["SmsStatus"] = faults.payment ? kPending : product == kMonthCard ? kMonthCard : kSucceeded;
    }
    log_info("phone: product {} {}", product, faults.payment ? "declined" : "paid in play money");
}

void Phone::share() {
    const auto kept = faults.share ? std::nullopt : keep_picture(words_["ShareImage"].as_string());
    words_["ShareStatus"] = kept ? kSucceeded : kFailed;
    log_info("phone: shared {}", kept.value_or("nothing"));
    PhoneSheet::tell(kept ? "圖片已儲存至\n" + *kept : "分享失敗");
}

}  // namespace platform
