#include "server/ServerTest.h"

namespace vardel::server {
namespace {

class Company : public ServerTest {
protected:
    Value commit(int id) { return ok(603, with_id(id)); }
};

TEST_F(Company, RatesTheSavedOutfitByTheTasksStyles) {
    set("energy", 50);
    set("mission", 2);
    set("outfit", json("[10001, 30001]"));  // Plain: not the task's style.
    const Value plain = commit(1)["result"];
    set("outfit", json("[10002, 30002]"));  // Of the task's style.
    const Value fitting = commit(1)["result"];
    EXPECT_GE(plain["rating"].asInt(), 1);
    EXPECT_LE(fitting["rating"].asInt(), 5);
    EXPECT_GT(fitting["rating"].asInt(), plain["rating"].asInt());
    EXPECT_GT(fitting["coin"].asInt(), plain["coin"].asInt());
    // The best rating counts once towards the phase's stars.
    EXPECT_EQ(number("missions.1"), fitting["rating"].asInt());
    EXPECT_EQ(number("rating.1"), fitting["rating"].asInt());
    EXPECT_EQ(number("energy"), 50 - 2 * 6);
    EXPECT_TRUE(fitting["clothes"].isString());
}

TEST_F(Company, OpensTheNextTaskAndRefusesLockedOnes) {
    set("energy", 50);
    EXPECT_TRUE(refused(603, with_id(2)));
    EXPECT_TRUE(refused(603, with_id(99)));
    const Value reply = commit(1);
    EXPECT_EQ(reply["player"]["mission"], 2);
    EXPECT_EQ(reply["mission"]["1"], reply["result"]["rating"]);
    set("energy", 5);
    EXPECT_TRUE(refused(603, with_id(2)));
}

TEST_F(Company, RaisesThePhaseWhenItsStarsReachTheRequirement) {
    set("energy", 50);
    set("mission", 3);
    set("rating", json(R"({"1": 7})"));
    set("outfit", json("[10002, 30002]"));
    const Value result = commit(2)["result"];
    ASSERT_GE(result["rating"].asInt(), 1);
    EXPECT_TRUE(result["levelup"].asBool());
    EXPECT_EQ(number("phase"), 2);
    EXPECT_EQ(number("mission"), 4);
    // Stars of an earlier phase no longer raise it.
    EXPECT_FALSE(commit(1)["result"]["levelup"].asBool());
    EXPECT_EQ(number("phase"), 2);
}

TEST_F(Company, TheMysteryEventsOpenWithTheirTaskAndWithTheNextPhase) {
    set("energy", 90);
    set("mission", 3);
    set("rating", json(R"({"1": 0})"));
    set("outfit", json("[10001, 30001]"));
    EXPECT_FALSE(commit(2)["result"]["mystery"].asBool());
    EXPECT_TRUE(commit(3)["result"]["mystery"].asBool());
    EXPECT_EQ(number("mystery"), 1);
    // Once open, a task opens nothing more, until the phase that brings a set of its own.
    EXPECT_FALSE(commit(3)["result"]["mystery"].asBool());
    set("missions", json("{}"));
    set("rating", json(R"({"1": 7})"));
    set("outfit", json("[10002, 30002]"));
    const Value rise = commit(2)["result"];
    ASSERT_TRUE(rise["levelup"].asBool());
    EXPECT_TRUE(rise["mystery"].asBool());
}

TEST_F(Company, TheCoffersFillByTheHourUpToTheirTop) {
    const Value opening = ok(200, kFull)["coffers"];
    EXPECT_GT(opening["profit"].asInt(), 0);
    EXPECT_LT(opening["profit"].asInt(), opening["top"].asInt());
    EXPECT_EQ(ok(200, kFull)["template"]["101"]["goal"], 8);
    EXPECT_TRUE(ok(200, R"({"full": false})")["template"].isNull());

    const int coin = number("coin");
    EXPECT_EQ(ok(203)["player"]["coin"], coin + opening["profit"].asInt());
    EXPECT_TRUE(refused(203));
    now += 2 * kHour;
    EXPECT_EQ(ok(200, kFull)["coffers"]["profit"], 120);
    now += 100 * kHour;
    EXPECT_EQ(ok(200, kFull)["coffers"]["profit"], opening["top"]);
}

TEST_F(Company, CoinsOfTheFloorsAreCountedByTheDay) {
    ok(203);
    for (int i = 0; i < 30; ++i) ok(201, with_id(i));
    EXPECT_EQ(send(me, 201, with_id(30))["code"], 1);
    EXPECT_EQ(ok(200, kFull)["coffers"]["profit"], 300);
    EXPECT_EQ(ok(910)["news"]["C"], 0);
    now += kDay;
    EXPECT_EQ(ok(910)["news"]["C"], 30);
}

TEST_F(Company, AGoalsRewardNeedsItsStarsAndIsTakenOnce) {
    EXPECT_TRUE(refused(205, with_id("101")));
    set("rating", json(R"({"1": 8})"));
    const int coin = number("coin");
    const Value reply = ok(205, with_id("101"));
    EXPECT_EQ(reply["result"]["type"], "coin");
    EXPECT_EQ(number("coin"), coin + reply["result"]["num"].asInt());
    EXPECT_EQ(reply["coffers"]["record"], json(R"(["101"])"));
    EXPECT_TRUE(refused(205, with_id("101")));
    EXPECT_TRUE(refused(205, with_id("102")));
    EXPECT_TRUE(refused(205, with_id("999")));
}

TEST_F(Company, ExtraTasksAreRatedByTheirScore) {
    set("energy", 50);
    set("mission", 3);
    const auto extra = [&](int id, int type, int flag) {
        return ok(605, to_json(object({{"id", id}, {"type", type}, {"flag", flag}})))["result"]["rating"].asInt();
    };
    EXPECT_EQ(extra(1, 2, 0), 1);
    EXPECT_EQ(extra(2, 4, 3), 4);
    EXPECT_EQ(extra(3, 6, 99), 5);
    EXPECT_TRUE(refused(605, to_json(object({{"id", 1}, {"type", 9}, {"flag", 1}}))));
}

}  // namespace
}  // namespace vardel::server
