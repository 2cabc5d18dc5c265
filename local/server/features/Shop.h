// The shop's orders, which other features may also be paid by.
#pragma once

#include "server/Call.h"

namespace vardel::server {

// Counts the request's "order_id" once, and returns the member that the reply echoes. A store that numbers no
// orders sends an empty id.
Value settle_order(Call& call);

}  // namespace vardel::server
