#include "engine/Random.h"

#include <cmath>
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
    return count > 0 ? pick_index(random_int(), count) : 0;
}

int pick_index(int draw, int count) {
    if (count <= 0) return 0;
    float u = static_cast<float>(draw) / 2147483648.0f;
    if (u >= 1) u = 0;
    // In double, so that count × u stays below count.
    return static_cast<int>(std::floor(static_cast<double>(count) * u));
}

int random_remainder(int count) {
    return count > 0 ? random_int() % count : 0;
}

float random_unit() {
    // A float holds 24 bits; more could round up to 1.
    return static_cast<float>(random_int() >> 7) / (1 << 24);
}

double random_fraction() {
    return random_int() / 2147483648.0;
}

float random_signed() {
    return 2 * random_unit() - 1;
}

}  // namespace engine
