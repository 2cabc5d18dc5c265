// The session's credentials and the device identifier.
#pragma once

#include <string>

#include "core/Json.h"

namespace vardel {

class LoginComp {
public:
    /// Replies go through DataManager::apply_login, which notices a change of player.
    void init_with_json(const JsonValue& json);
    /// Takes the identifier from the app, if there is none yet and the channel signs in by device.
    void config_UUID();
    void setUUid(std::string uuid) { uuid_ = std::move(uuid); }

    const std::string& obtain_UUID() const { return uuid_; }
    /// The session id, which is also the player's id.
    const std::string& obtain_sid() const { return sid_; }
    const std::string& obtain_skey() const { return skey_; }
    const std::string& obtain_game_addr() const { return game_addr_; }
    /// The switches "guide", "ver" and "product"; null before the first login.
    const Value& config() const { return config_; }

private:
    std::string uuid_, sid_, skey_, game_addr_;
    Value config_;
};

}  // namespace vardel
