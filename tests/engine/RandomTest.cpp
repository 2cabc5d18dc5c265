// How a draw becomes a pick among a count, and the remainder form that some rules ask for instead.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr int kTop = 2147483647;  // the largest 31-bit draw

TEST(RandomPick, TakesTheIndexThatTheDrawsShareOfTheRangeGives) {
    struct Case {
        int draw, count, index;
    };
    const Case cases[] = {
        {0, 3, 0},
        {715827800, 3, 0},       // below a third
        {715828000, 3, 1},       // above a third
        {715827882, 3, 1},       // below a third, but a third once u is in single precision
        {1431655600, 3, 1},      // below two thirds
        {1431655808, 3, 2},      // two thirds
        {kTop, 3, 0},            // rounds to 1 in single precision, which counts as 0
        {kTop - 63, 3, 0},       // the smallest draw that does
        {kTop - 64, 3, 2},       // the largest draw that does not
        {kTop - 64, 1000, 999},  // never the count itself
        {1073741824, 2, 1},      // a half
        {5, 2, 0},               // an odd draw is no longer the second of two
        {12345, 1, 0},
        {12345, 0, 0},
        {12345, -4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pick_index(c.draw, c.count), c.index) << c.draw << " among " << c.count;
    }
}

TEST(RandomPick, DrawsFromTheOneGeneratorAndStaysInRange) {
    seed_random(7);
    std::vector<int> draws;
    for (int i = 0; i < 200; ++i) draws.push_back(random_int());
    seed_random(7);
    for (const int draw : draws) {
        const int pick = random_below(7);
        EXPECT_EQ(pick, pick_index(draw, 7));
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 7);
    }
    seed_random(7);
    for (const int draw : draws) EXPECT_EQ(random_remainder(100), draw % 100);
}

}  // namespace
}  // namespace engine
