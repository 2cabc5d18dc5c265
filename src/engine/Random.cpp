#include "engine/Random.h"

#include <random>

#include "engine/Lasting.h"

namespace engine {

void seed_random(std::uint64_t seed) {
    lasting<std::mt19937_64>().seed(seed);
}

int random_int() {
    return static_cast<int>(lasting<std::mt19937_64>()() >> 33);
}

int random_below(int count) {
    return count > 0 ? random_int() % count : 0;
}

float random_unit() {
    // A float holds 24 bits; more could round up to 1.
    return static_cast<float>(random_int() >> 7) / (1 << 24);
}

float random_signed() {
    return 2 * random_unit() - 1;
}

}  // namespace engine
