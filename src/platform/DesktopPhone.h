// Stands in for the app's Java part: login, payment in play money, sharing, alarms and quitting.
#pragma once

#include <functional>
#include <string>

#include "engine/Host.h"

namespace platform {

class DesktopPhone : public engine::JavaBridge {
public:
    /// `package` is where the game looks for the classes.
    explicit DesktopPhone(std::string package) : package_(std::move(package)) {}
    engine::Value call(const std::string& class_path, const std::string& method,
                       const std::vector<engine::Value>& arguments) override;

    /// Asked before the game quits. Without it the answer is no.
    std::function<bool()> confirm_exit;
    /// Tells the player something.
    std::function<void(const std::string&)> announce;

    // For tests.
    bool fails_login = false;
    bool fails_order = false;
    bool fails_payment = false;
    bool fails_share = false;

private:
    void pay(int product);
    void share();

    std::string package_;
    /// What each setX stored, for getX to read.
    engine::Value words_ = engine::Value::dict({{"NetworkAvailable", 1}});
};

}  // namespace platform
