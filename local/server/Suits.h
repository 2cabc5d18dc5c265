// Matching sets of clothes for prizes and offers, derived from whatever catalogue the server was given.
#pragma once

#include <limits>
#include <vector>

#include "server/Outfit.h"

namespace vardel::server {

// Up to `count` suits of at most eight items, no item twice. Items of the preferred price type come first.
// The same arguments always give the same suits. Items of a phase above `highest_phase` are left out.
std::vector<Outfit> make_suits(const Catalogue& catalogue, int seed, int count, PriceType preferred,
                               int highest_phase = std::numeric_limits<int>::max());
// The ids of one such suit.
Value suit_ids(const Catalogue& catalogue, int seed, PriceType preferred,
               int highest_phase = std::numeric_limits<int>::max());

}  // namespace vardel::server
