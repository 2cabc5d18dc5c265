#include "server/ServerTest.h"

namespace vardel::server {
namespace {

using House = ServerTest;

TEST_F(House, AHouseIsBoughtOnceAndTheFirstIsEveryonesOwn) {
    const Value info = ok(704, kFull);
    EXPECT_EQ(info["home"]["houses"], json(R"(["1"])"));
    EXPECT_EQ(info["template"]["2"]["cost_value"], 3000);
    set("coin", 3500);
    set("diam", 0);
    EXPECT_EQ(ok(705, with_id("1"))["player"]["coin"], 3500) << "moving into an owned house is free";
    EXPECT_TRUE(refused(705, with_id("4"))) << "diamonds are short";
    EXPECT_TRUE(refused(705, with_id("12")));
    EXPECT_TRUE(refused(705, with_id("02")));
    const Value bought = ok(705, with_id("2"));
    EXPECT_EQ(bought["player"]["coin"], 500);
    EXPECT_EQ(bought["home"]["cur_house"], "2");
    ok(705, with_id("1"));
    EXPECT_EQ(ok(705, with_id("2"))["player"]["coin"], 500) << "paid once";
}

TEST_F(House, AGameKeepsTheBestScoreAndNamesAHolderWithPoints) {
    const auto play = [this](const char* game, int score) {
        return ok(707, to_json(object({{"id", game}, {"score", score}})));
    };
    EXPECT_EQ(play("1", 12)["home"]["scores"]["1"], 12);
    EXPECT_EQ(play("1", 3)["home"]["scores"]["1"], 12);
    const Value record = play("2", 0)["first"];
    EXPECT_GT(record["score"].asInt(), 0);
    EXPECT_FALSE(record["name"].asString().empty());
    EXPECT_EQ(play("3", 500)["first"], json(R"({"name": "Ann", "score": 500})"));
    EXPECT_TRUE(refused(707, to_json(object({{"id", "4"}, {"score", 1}}))));
    EXPECT_TRUE(refused(707, to_json(object({{"id", "1"}, {"score", -1}}))));
}

TEST_F(House, AMysteryChargesAtMostSixAndRatesTheOutfitOnce) {
    const Value info = ok(610, kFull);
    EXPECT_EQ(info["precon"]["1"]["status"], 1);
    EXPECT_EQ(info["precon"]["2"]["status"], 0);
    EXPECT_EQ(info["template"].size(), 12u);
    set("energy", 50);
    EXPECT_TRUE(refused(611, R"({"category": "2"})")) << "locked";
    EXPECT_TRUE(refused(613, R"({"category": "1"})")) << "not started";
    EXPECT_EQ(ok(611, R"({"category": "1"})")["id"], "1");
    EXPECT_EQ(number("energy"), 44);
    const Value result = ok(613, R"({"category": "1"})");
    EXPECT_GE(result["result"]["rating"].asInt(), 1);
    EXPECT_EQ(result["mystery"]["1"]["rating"], result["result"]["rating"]);
    EXPECT_TRUE(refused(613, R"({"category": "1"})"));
}

TEST_F(House, AMysteryAchievementIsTakenOnlyWhenReachedAndOnce) {
    const std::string take = R"({"category": "1", "id": "1001"})";
    EXPECT_TRUE(refused(615, take));
    set("mysteries.1.rating", 2);
    ok(611, R"({"category": "1"})");
    ok(613, R"({"category": "1"})");
    const int coins = number("coin");
    const Value taken = ok(615, take);
    EXPECT_EQ(taken["id"], "1001");
    EXPECT_EQ(taken["mystery"]["1"]["achv"]["1001"], 2);
    EXPECT_EQ(number("coin"), coins + 500);
    EXPECT_TRUE(refused(615, take));
    EXPECT_TRUE(refused(615, R"({"category": "1", "id": "2001"})"));
}

TEST_F(House, ADatePaysOnceAndOnlyWhenItsClockHasRunOut) {
    set("energy", 50);
    EXPECT_TRUE(refused(621)) << "no dates on a Friday";
    now += kDay;
    EXPECT_EQ(ok(621)["tryst"]["status"], 1);
    EXPECT_TRUE(refused(625)) << "the clock has not started";
    const Value started = ok(623)["tryst"];
    EXPECT_EQ(started["status"], 2);
    EXPECT_EQ(started["left_time"], started["seconds_span"]);
    now += started["seconds_span"].asInt() - 1;
    EXPECT_TRUE(refused(625));
    now += 1;
    EXPECT_EQ(ok(620)["tryst"]["status"], 3);
    const Value paid = ok(625);
    EXPECT_FALSE(paid["reward"]["type"].asString().empty());
    EXPECT_EQ(paid["tryst"]["status"], 0);
    EXPECT_TRUE(refused(625));
    EXPECT_TRUE(refused(621)) << "one date a day";
}

}  // namespace
}  // namespace vardel::server
