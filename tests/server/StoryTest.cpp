#include "server/ServerTest.h"

namespace vardel::server {
namespace {

using Story = ServerTest;

std::string finish(const char* id, const char* flag) {
    return to_json(object({{"id", id}, {"flag", flag}}));
}

TEST_F(Story, ANewPlayerHasNoProgress) {
    EXPECT_EQ(ok(500)["story"], json("{}"));
    EXPECT_EQ(ok(504)["story2"], json("{}"));
}

// A start needs the chapter before passed, the chapter's company level and the energy, and costs that energy.
TEST_F(Story, StartingChecksTheChapterBeforeTheLevelAndTheEnergy) {
    set("energy", 100);
    EXPECT_TRUE(refused(501, with_id("1")));
    EXPECT_TRUE(refused(501, with_id("9")));
    EXPECT_EQ(send(me, 501, with_id("-1"))["code"], 1);
    EXPECT_EQ(ok(501, with_id("0"))["player"]["energy"], 91);
    ok(503, finish("0", "a0"));

    set("phase", 1);
    set("story", json(R"({"0": ["a0", "-1"], "1": ["-1"]})"));
    EXPECT_TRUE(refused(501, with_id("2")));
    set("phase", 2);
    set("energy", 8);
    EXPECT_TRUE(refused(501, with_id("2")));
    set("energy", 9);
    EXPECT_EQ(ok(501, with_id("2"))["player"]["energy"], 0);
}

// Only the chapter that was started ends, by "-1" or one of its own endings; the first end alone pays.
TEST_F(Story, FinishingRecordsTheEndingAndPaysTheFirstClearOnce) {
    set("energy", 100);
    set("diam", 0);
    EXPECT_TRUE(refused(503, finish("0", "a0")));
    ok(501, with_id("0"));
    EXPECT_TRUE(refused(503, finish("0", "a1")));
    const Value first = ok(503, finish("0", "a0"));
    EXPECT_EQ(first["extra"]["pass_reward"], 20);
    EXPECT_EQ(first["story"]["0"], json(R"(["a0", "-1"])"));
    EXPECT_EQ(number("diam"), 20);

    set("story", json(R"({"0": ["a0", "-1"]})"));
    ok(501, with_id("1"));
    EXPECT_EQ(ok(503, finish("1", "b1"))["extra"]["pass_reward"], 20);
    ok(501, with_id("1"));
    const Value again = ok(503, finish("1", "a1"));
    EXPECT_EQ(again["extra"]["pass_reward"], 0);
    EXPECT_EQ(again["story"]["1"], json(R"(["b1", "-1", "a1"])"));
    ok(501, with_id("1"));
    EXPECT_EQ(ok(503, finish("1", "-1"))["story"]["1"], json(R"(["b1", "-1", "a1"])"));
    EXPECT_EQ(number("diam"), 40);
}

// A pack opens at company level 2, the next at 3; buying one chapter buys its pack, and an owned pack is free.
TEST_F(Story, PaidChaptersAreSoldInPacks) {
    set("diam", 100);
    set("phase", 1);
    EXPECT_TRUE(refused(515, with_id("0")));
    set("phase", 2);
    EXPECT_EQ(ok(515, with_id("1"))["story2"], json(R"({"0": 1, "1": 1, "2": 1})"));
    EXPECT_EQ(number("diam"), 40);
    ok(515, with_id("2"));
    EXPECT_EQ(number("diam"), 40);
    EXPECT_TRUE(refused(515, with_id("3")));
    set("phase", 3);
    EXPECT_TRUE(refused(515, with_id("4")));
}

// The start may come without a purchase, so it checks ownership, the chapter before and the energy itself.
TEST_F(Story, APaidStartChecksOwnershipAndEnergy) {
    set("phase", 2);
    set("diam", 100);
    set("energy", 100);
    EXPECT_TRUE(refused(509, with_id("0")));
    ok(515, with_id("0"));
    EXPECT_TRUE(refused(509, with_id("1")));
    EXPECT_TRUE(refused(507, finish("0", "-1")));
    EXPECT_EQ(ok(509, with_id("0"))["player"]["energy"], 91);
    EXPECT_TRUE(refused(507, finish("0", "a0")));
    EXPECT_EQ(ok(507, finish("0", "-1"))["story2"]["0"], -1);
    set("energy", 8);
    EXPECT_TRUE(refused(509, with_id("1")));
}

// A store's order buys the pack as diamonds do, once for each order, and counts as money spent.
TEST_F(Story, APackBoughtInTheStoreCountsItsOrderOnce) {
    set("phase", 2);
    set("diam", 0);
    const auto order = [](const char* chapter, const char* id) {
        return to_json(object({{"id", chapter}, {"order_id", id}}));
    };
    EXPECT_TRUE(refused(111, order("3", "A1")));
    const Value bought = ok(111, order("1", "A1"));
    EXPECT_EQ(bought["story2"], json(R"({"0": 1, "1": 1, "2": 1})"));
    EXPECT_TRUE(bought["purchase"].isObject());
    EXPECT_EQ(ok(304, kFull)["pAchievement"]["total"], 6);
    EXPECT_TRUE(refused(109, order("0", "A1")));
    ok(109, order("2", ""));
    ok(109, order("2", ""));
    EXPECT_EQ(ok(304, kFull)["pAchievement"]["total"], 6) << "an owned pack is not paid twice";
    EXPECT_EQ(number("diam"), 0);

    set("phase", 3);
    set("diam", 60);
    EXPECT_EQ(ok(505, with_id("4"))["story2"]["5"], 1);
    EXPECT_EQ(number("diam"), 0);
}

// Comments go on a chapter that she plays or has passed, within their length, and only the newest are kept.
TEST_F(Story, CommentsNeedTheChapterAndKeepTheNewest) {
    const auto say = [](const char* chapter, const std::string& words) {
        return to_json(object({{"id", chapter}, {"line", "3"}, {"words", words}}));
    };
    set("energy", 100);
    EXPECT_EQ(send(me, 511, say("0", "好看"))["code"], 1);
    ok(501, with_id("0"));
    for (int count = 0; count < 60; ++count) ok(511, say("0", std::to_string(count)));
    for (const std::string& words : {std::string(), std::string(31, 'a')}) {
        EXPECT_EQ(send(me, 511, say("0", words))["code"], 1);
    }
    EXPECT_EQ(send(me, 511, say("5", "好看"))["code"], 1);
    const Value kept = json(server.field(me.sid, "comments.0"));
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept[0], json(R"({"line": "3", "words": "10"})"));
    EXPECT_EQ(kept[49]["words"], "59");
}

TEST_F(Story, CompensationCompletesAPartlyGrantedPack) {
    set("story2", json(R"({"0": 1})"));
    EXPECT_EQ(ok(113, with_id("0"))["story2"], json(R"({"0": 1, "1": 1, "2": 1})"));
    set("story2", json("{}"));
    EXPECT_EQ(ok(113, with_id("0"))["story2"], json("{}"));
}

}  // namespace
}  // namespace vardel::server
