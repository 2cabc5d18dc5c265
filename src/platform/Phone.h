// The desktop's stand-in for the app around the game: device id, aggregator login, payments in play money, sharing,
// alarms and exit. Nothing leaves this machine.
#pragma once

#include <map>
#include <string>

#include "engine/Host.h"

namespace platform {

class Phone : public engine::JavaBridge {
public:
    static constexpr char kDeviceIdKey[] = "phone.device_id";
    /// The services that go wrong, for tests.
    struct Faults {
        bool login = false;
        bool order = false;
        bool payment = false;
        bool share = false;
    } faults;

    Phone();
    /// The classes answer under any package path.
    engine::Value call(const std::string& class_path, const std::string& method,
                       const std::vector<engine::Value>& arguments) override;

private:
    using Method = std::function<void(const engine::Value& arguments)>;

    void log_in();
    void create_order();
    void open_order();
    void pay(int product);
    void share();

    /// What getX reads and setX writes, by X.
    std::map<std::string, engine::Value> words_;
    std::map<std::string, Method> methods_;
    bool order_is_open_ = false;
};

}  // namespace platform
