#include "server/ServerTest.h"

namespace vardel::server {
namespace {

using Rewards = ServerTest;

TEST_F(Rewards, TheFirstPurchaseIsDoubledAndCountsTowardsASuit) {
    set("diam", 0);
    EXPECT_TRUE(refused(305, with_id("1")));
    EXPECT_TRUE(refused(171, with_id("vardel_8")));
    EXPECT_EQ(ok(171, with_id("vardel_1"))["player"]["diam"], 120);
    const std::string order = R"({"order_id": "7", "product_id": "vardel_1"})";
    EXPECT_EQ(ok(105, order)["player"]["diam"], 180);
    EXPECT_TRUE(refused(105, order));

    EXPECT_EQ(ok(305, with_id("1"))["pAchievement"], json(R"({"total": 12, "record": ["1"]})"));
    const Value suit = ok(304, kFull)["template"]["1"]["clothes"];
    EXPECT_FALSE(suit.empty());
    for (const Value& id : suit) EXPECT_TRUE(owns(id));
}

TEST_F(Rewards, DailyThingsRunOutAndReturnTheNextDay) {
    set("diam", 5000);
    EXPECT_TRUE(refused(153));
    ok(151);
    ok(173);
    for (const auto& [cid, times] : {std::pair{101, 5}, {103, 5}, {153, 1}, {157, 1}, {301, 1}, {313, 1}, {323, 1}}) {
        for (int day = 0; day < 2; ++day, now += kDay) {
            for (int count = 0; count < times; ++count) ok(cid);
            EXPECT_TRUE(refused(cid)) << cid;
        }
    }
    now += 4 * kHour;
    EXPECT_EQ(ok(301)["news"]["EL2"], 1);
    EXPECT_EQ(ok(301)["news"]["EL2"], 0);
    now += 16 * kDay;
    EXPECT_TRUE(refused(153)) << "the card ran for 30 days";
}

TEST_F(Rewards, OneTimeRewardsPayOnce) {
    const Value mail = ok(700)["mail"][0];
    ok(902);
    const std::pair<int, std::string> cases[] = {
        {333, R"({"code": "WELCOME1"})"},
        {327, R"({"name": "Ann", "age": "20", "phone": "1", "sex": 1})"},
        {701, to_json(object({{"id", mail["id"]}, {"oper", 1}}))},
        {641, with_id(10101)},
    };
    for (const auto& [cid, body] : cases) {
        const int diamonds = number("diam");
        EXPECT_GT(ok(cid, body)["player"]["diam"].asInt(), diamonds) << cid;
        EXPECT_TRUE(refused(cid, body)) << cid;
    }
    EXPECT_TRUE(refused(641, with_id(10102)));
}

TEST_F(Rewards, MailThatWasPaidForCannotBeDeleted) {
    ok(173);
    const Value mail = ok(700)["mail"];
    ok(701, to_json(object({{"id", mail[0]["id"]}, {"oper", 2}})));
    EXPECT_TRUE(refused(701, to_json(object({{"id", mail[1]["id"]}, {"oper", 2}}))));
    EXPECT_EQ(ok(910)["news"]["I"], 1);
}

TEST_F(Rewards, MailIsFoundByItsWholeId) {
    const Json::Int64 large = 4'000'000'001;
    Value entries(Json::arrayValue);
    entries.append(object({{"id", large}, {"sender", "a"}, {"attachment", object({{"coin", 7}})}}));
    set("mail", object({{"entries", entries}}));
    const Value info = ok(701, to_json(object({{"id", large}, {"oper", 1}})))["info"];
    EXPECT_EQ(info["id"].asInt64(), large);
    EXPECT_TRUE(refused(701, to_json(object({{"id", large}, {"oper", 1}}))));
    EXPECT_TRUE(refused(701, to_json(object({{"id", "1"}, {"oper", 1}}))));
}

TEST_F(Rewards, TheGachaGivesWhatItShows) {
    set("diam", 0);
    EXPECT_EQ(ok(307)["gashapon"]["free_point"], kDay);
    set("diam", 0);
    EXPECT_TRUE(refused(307));

    set("diam", 180);
    Value expected = object({{"coin", number("coin")}, {"diam", 0}, {"piece", number("piece")}});
    const Value results = ok(309)["result"];
    EXPECT_EQ(results.size(), 10u);
    for (const Value& result : results) {
        if (result["num"].asInt() < 10000) {
            increase(expected[result["type"].asString()], result["num"].asInt());
        } else {
            EXPECT_TRUE(owns(result["num"]));
        }
    }
    for (const char* name : {"coin", "diam", "piece"}) EXPECT_EQ(expected[name], number(name)) << name;
}

TEST_F(Rewards, TheExchangeAndTheFlashSaleChargeTheirShownPrice) {
    const int price = ok(306, kFull)["template"]["30002"]["price"].asInt();
    EXPECT_TRUE(refused(311, with_id("30002")));
    set("piece", 2 * price);
    EXPECT_EQ(ok(311, with_id("30002"))["gashapon"]["piece"], price);
    EXPECT_TRUE(refused(311, with_id("30002")));

    set("diam", ok(160)["now_price"].asInt() + 1000);
    EXPECT_EQ(ok(161)["player"]["diam"], 1000);
    EXPECT_TRUE(refused(161));
}

TEST_F(Rewards, TheFlashSaleOffersOnlyWhatHerLevelLetsHerWear) {
    // The fixture's one item above the first level is the coat 20001, of the third.
    const auto offers_the_coat = [&] {
        const Value sale = ok(160);
        EXPECT_EQ(sale["phase"].asInt(), std::max(1, number("phase")));
        return contains(sale["clothes"], 20001);
    };
    bool offered = false;
    for (int day = 0; day < 7; ++day, now += kDay) {
        for (const int phase : {0, 1, 2}) {
            set("phase", phase);
            EXPECT_FALSE(offers_the_coat()) << "phase " << phase << ", day " << day;
        }
        set("phase", 3);
        offered = offers_the_coat() || offered;
    }
    EXPECT_TRUE(offered);
}

TEST_F(Rewards, OneCalendarWaitsAndTheHolidayOneExpires) {
    const Value days = ok(302, kFull)["template"];
    EXPECT_EQ(days.size(), 7u);
    EXPECT_TRUE(refused(303, with_id("2")));
    EXPECT_EQ(ok(303, with_id("1"))["news"]["S7"], 0);
    EXPECT_TRUE(owns(days["1"]["uri"]));
    EXPECT_TRUE(refused(303, with_id("2")));
    ok(341, with_id("1"));
    now += 2 * kDay;
    EXPECT_EQ(ok(302, kFull)["signin7"], json(R"({"1": 2, "2": 1})"));
    EXPECT_EQ(ok(340)["info"], json(R"({"1": 2, "2": 3, "3": 1, "4": 0, "5": 0, "6": 0, "7": 0})"));
    EXPECT_TRUE(refused(341, with_id("2")));
}

TEST_F(Rewards, WelfareFollowsPlayAndStartsAgainEachDay) {
    ok(902);
    EXPECT_TRUE(refused(631, with_id("4")));
    ok(307);
    ok(631, with_id("4"));
    EXPECT_TRUE(refused(631, with_id("4")));
    EXPECT_TRUE(refused(633, with_id("1")));
    ok(631, with_id("1"));
    EXPECT_EQ(ok(633, with_id("1"))["welfare"]["statis"]["1"]["status"], -1);
    now += kDay;
    const Value welfare = ok(630)["welfare"];
    EXPECT_EQ(welfare["items"]["4"]["status"], 0);
    EXPECT_EQ(welfare["statis"]["total_progress"], 0);
}

}  // namespace
}  // namespace vardel::server
