// The one random generator of the process; a run repeats exactly from its seed.
#pragma once

#include <cstdint>

namespace engine {

void seed_random(std::uint64_t seed);
/// A draw of 31 bits.
int random_int();
/// From 0 to count - 1; 0 when count is not positive.
int random_below(int count);
/// In [0, 1).
float random_unit();
/// In [-1, 1).
float random_signed();

}  // namespace engine
