// The one random generator of the process; a run repeats exactly from its seed.
#pragma once

#include <cstdint>

namespace engine {

void seed_random(std::uint64_t seed);
/// A draw of 31 bits.
int random_int();
/// A random pick among count: the index floor(count × u) of a draw u; 0 when count is not positive.
int random_below(int count);
/// The index that a 31-bit draw picks among count: floor(count × u), with u the draw times 2^-31 in single
/// precision, and a u that rounds to 1 counting as 0.
int pick_index(int draw, int count);
/// A draw modulo count, from 0 to count - 1; 0 when count is not positive.
int random_remainder(int count);
/// In [0, 1).
float random_unit();
/// A draw of 31 bits times 2^-31, exactly: in [0, 1).
double random_fraction();
/// In [-1, 1).
float random_signed();

}  // namespace engine
