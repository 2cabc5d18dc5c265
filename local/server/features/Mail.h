// The mailbox.
#pragma once

#include "server/Call.h"

namespace vardel::server {

// Sends the call's player a mail: {"sender", "title", "content", "attachment"}.
void send_mail(Call& call, const Value& mail);

}  // namespace vardel::server
