// The duel's arithmetic, which the server repeats to pay: blessings, outcomes, houses and the reward lines.
#include <gtest/gtest.h>

#include "core/Json.h"
#include "scenes/social/duel/DuelArt.h"

namespace vardel::duel {
namespace {

TEST(DuelArt, ABlessingRaisesItsCategoriesOnlyAboveZeroAndCutsTheFraction) {
    struct Case {
        Scores before;
        // The hundreds choose the category and the rest is the percentage: 210 takes popularity
        // from 200 to 220, and 415 takes luck from 50 to 57, cutting 57.5. The choice does not
        // follow contest order, since 2 is popularity and 3 is charm. 520 raises several
        // categories at once, while 620 matches none and changes nothing.
        int blessing;
        Scores after;
    };
    // Scores are in contest order: match, charm, popularity, luck.
    const Case cases[] = {
        {{100, 300, 200, 50}, 210, {100, 300, 220, 50}}, {{0, 50, 101, 7}, 520, {0, 60, 121, 8}},
        {{100, 300, 200, 50}, 500, {100, 300, 200, 50}}, {{-10, 300, 200, 50}, 115, {-10, 300, 200, 50}},
        {{100, 300, 200, 50}, 415, {100, 300, 200, 57}}, {{100, 300, 200, 50}, 320, {100, 360, 200, 50}},
        {{100, 300, 200, 50}, 620, {100, 300, 200, 50}}, {{100, 300, 200, 50}, 0, {100, 300, 200, 50}},
    };
    for (const auto& [before, blessing, after] : cases) {
        EXPECT_EQ(blessed(before, Blessing::of(blessing)), after) << blessing;
    }
}

TEST(DuelArt, ACategoryWonCanStillLoseTheDuelAfterTheBonus) {
    const Scores own = blessed({100, 100, 100, 100}, Blessing::of(0));
    // 420 lifts luck from 100 to 120, so the opponent totals 90 + 100 + 100 + 120 = 410 against
    // 400, although the match category went 100 to 90 the other way.
    const Scores opponent = blessed({90, 100, 100, 100}, Blessing::of(420));
    EXPECT_EQ(outcome_of(own[0], opponent[0]), Outcome::Win);
    EXPECT_EQ(outcome_of(total_of(own), total_of(opponent)), Outcome::Loss);
    EXPECT_EQ(outcome_of(400, 400), Outcome::Draw);
}

TEST(DuelArt, OneRollPicksAHouseOfEightInTheReplayAndOfFourInTheSettlement) {
    struct Case {
        int roll, replay, settlement;
    };
    // Roll 0 belongs to the last house in both tables, along with 91 and 99. The borders do not
    // line up: 30 and 31 share replay house 2 but fall in settlement houses 1 and 2, so neither
    // house can be worked out from the other.
    const Case cases[] = {{0, 8, 4},  {1, 1, 1},  {20, 1, 1}, {21, 2, 1}, {30, 2, 1}, {31, 2, 2},
                          {45, 3, 2}, {60, 4, 2}, {61, 5, 3}, {90, 7, 3}, {91, 8, 4}, {99, 8, 4}};
    for (const auto& [roll, replay, settlement] : cases) {
        EXPECT_EQ(replay_house(roll), replay) << roll;
        EXPECT_EQ(settlement_house(roll), settlement) << roll;
    }
}

TEST(DuelArt, AMissingRuleOrKeyReadsAsZero) {
    // The place in the list chooses the rule: win, draw, loss. Only the win's line also carries
    // "num".
    const Value rules =
        JsonValue::parse(R"([{"score": 10, "num": 300, "type": "coin"}, {"score": 5}, {"score": 2}])")->to_value();
    EXPECT_EQ(reward_text(rules, Outcome::Win), "10分300");
    EXPECT_EQ(reward_text(rules, Outcome::Draw), "5分");
    EXPECT_EQ(reward_text(rules, Outcome::Loss), "2分");

    const Value short_rules = JsonValue::parse(R"([{"score": 10}, {"score": "5"}])")->to_value();
    EXPECT_EQ(reward_text(short_rules, Outcome::Win), "10分0");
    EXPECT_EQ(reward_text(short_rules, Outcome::Draw), "0分");
    EXPECT_EQ(reward_text(short_rules, Outcome::Loss), "0分");
    EXPECT_EQ(reward_text(Value(), Outcome::Loss), "0分");
}

TEST(DuelArt, AStarTurnsAtItsBrightestAndDimmest) {
    // A step moves the opacity by 20 and stops at the ceiling, so 250 becomes 255 and not 270.
    Twinkle star{250, true};
    star.step();
    EXPECT_EQ(star.opacity, 255);
    star.step();
    EXPECT_EQ(star.opacity, 235);
    EXPECT_FALSE(star.rising);
    star = {55, false};
    star.step();
    EXPECT_EQ(star.opacity, 35);
    star.step();
    EXPECT_EQ(star.opacity, 55);
    EXPECT_TRUE(star.rising);
}

}  // namespace
}  // namespace vardel::duel
