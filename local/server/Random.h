// The random numbers that decide outcomes. A seed gives the same ones with every standard library.
#pragma once

#include <cstdint>
#include <vector>

#include "server/Value.h"

namespace vardel::server {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Both ends included.
    int between(int low, int high);
    bool chance(int percent) { return between(1, 100) <= percent; }
    // An element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[between(0, static_cast<int>(list.size()) - 1)];
    }
    // An element of an array of objects, each as likely as its "weight".
    const Value& weighted(const Value& choices);
    template <class T>
    void shuffle(std::vector<T>& list) {
        for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace vardel::server
