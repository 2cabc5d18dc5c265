// The clothes that a player owns, and buying what she saves an outfit with.
#pragma once

#include "server/Call.h"

namespace vardel::server {

// The outfit in the request's "ondress" and "ornaments".
Outfit requested_outfit(const Call& call);
// Buys what she does not own of the outfit, and returns those ids.
Value buy_missing_clothes(Player& player, const Outfit& outfit);

}  // namespace vardel::server
