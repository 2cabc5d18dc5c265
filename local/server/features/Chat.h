// The world chat's rules: what is relayed, and what a shout costs.
#pragma once

#include "server/Call.h"

namespace vardel::server {

// The message to relay for the frame that is the call's body. Refuses a malformed one and an unpaid shout.
Value accept_chat_message(Call& call);

}  // namespace vardel::server
