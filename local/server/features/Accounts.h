// The account server: who may log in, and with which session key.
#pragma once

#include <optional>
#include <string>

#include "server/Call.h"

namespace vardel::server {

Player& register_account(Call& call, const std::string& account, const std::string& password);
Player* find_by_account(Call& call, const std::string& account);
// The key of the player's latest login.
std::optional<std::string> session_key(Call& call, const std::string& player_id);

}  // namespace vardel::server
