#include "server/Random.h"

namespace vardel::server {

int Random::between(int low, int high) {
    // SplitMix64, for which neighbouring seeds such as days or player ids give unrelated numbers.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return low + static_cast<int>((bits ^ (bits >> 31)) % static_cast<std::uint64_t>(high - low + 1));
}

const Value& Random::weighted(const Value& choices) {
    int total = 0;
    for (const Value& choice : choices) total += choice["weight"].asInt();
    int roll = between(1, total);
    for (const Value& choice : choices) {
        if ((roll -= choice["weight"].asInt()) <= 0) return choice;
    }
    return Value::nullSingleton();
}

}  // namespace vardel::server
