#include "server/ServerTest.h"

namespace vardel::server {
namespace {

using Social = ServerTest;

std::string message_to(const std::string& id, int type) {
    return to_json(object({{"other", id}, {"type", type}}));
}

TEST_F(Social, TwoPlayersBefriendGiveWriteAndPart) {
    const Session bea = join("Bea");
    EXPECT_TRUE(refused(803, message_to(bea.sid, 2)));
    EXPECT_TRUE(refused(803, message_to("0" + me.sid, 1)));
    EXPECT_TRUE(refused(801, R"({"other": "Ann"})"));
    ok(801, R"({"other": "Bea"})");
    EXPECT_EQ(ok(803, message_to(bea.sid, 1))["social"]["requesters"][0], bea.sid);

    const Value inbox = ok(bea, 804);
    ASSERT_EQ(inbox["messages"].size(), 2u) << "the greeter's request, and Ann's once";
    EXPECT_EQ(inbox["news"]["M"], 0);
    ok(bea, 805, to_json(object({{"id", inbox["messages"][1]["id"]}, {"oper", 1}})));
    EXPECT_EQ(ok(806)["friends"][bea.sid]["nickname"], "Bea");

    ok(803, message_to(bea.sid, 2));
    EXPECT_TRUE(refused(803, message_to(bea.sid, 2)));
    EXPECT_EQ(ok(bea, 807)["player"]["energy"], 102);
    EXPECT_EQ(send(bea, 807)["code"], 1);

    ok(bea, 809, to_json(object({{"other", me.sid}, {"contents", "%s 你好"}})));
    const Value note = ok(808)["paper"][1];
    EXPECT_EQ(note["content"], "%s 你好");
    EXPECT_EQ(ok(811, with_id(note["id"]))["id"], note["id"]);
    EXPECT_TRUE(refused(811, with_id(note["id"])));

    ok(813, to_json(object({{"other", bea.sid}})));
    EXPECT_EQ(ok(bea, 806)["friends"], object());
}

TEST_F(Social, MadeUpPlayersAreDressedRankedAndFriendly) {
    const std::string stranger = ok(802)["strangers"].getMemberNames().at(0);
    ok(803, message_to(stranger, 1));
    EXPECT_NE(ok(806)["friends"][stranger]["ondress"]["3"].asInt() % 10000, 0);
    const Value ranking = ok(300)["ranking"];
    ASSERT_EQ(ranking.size(), rules("crowd")["nicknames"].size() + 1);
    for (unsigned rank = 1; rank < ranking.size(); ++rank) {
        EXPECT_GE(ranking[rank - 1]["collected"], ranking[rank]["collected"]);
    }
}

TEST_F(Social, ADuelPaysByTheTotalsAfterBlessings) {
    struct Case {
        int opponent_lead, score, coins;
    };
    for (const auto [opponent_lead, score, coins] : {Case{-1, 10, 300}, Case{0, 5, 0}, Case{1, 2, 0}}) {
        EXPECT_TRUE(refused(825));
        set("duel.buff", 215);
        const Value own = ok(821)["competition"];
        EXPECT_EQ(own["buff"], 215);
        int total = own["s_popular"].asInt() * 15 / 100;
        for (const char* key : {"s_match", "s_popular", "s_charm", "s_luck"}) total += own[key].asInt();
        set("duel.opponent", object({{"s_luck", 100}, {"buffed", 420}, {"s_match", total - 120 + opponent_lead}}));
        set("coin", 0);
        const Value after = ok(825);
        EXPECT_EQ(after["competition"]["score"], own["score"].asInt() + score);
        EXPECT_EQ(after["competition"]["buff"], 0);
        EXPECT_EQ(after["competition"]["s_luck"], own["s_luck"]);
        EXPECT_EQ(after["player"]["coin"], coins);
    }
}

TEST_F(Social, ABlessingRaisesNoScoreBelowOne) {
    const Value own = ok(821)["competition"];
    int total = 0;
    for (const char* key : {"s_match", "s_popular", "s_charm", "s_luck"}) total += own[key].asInt();
    // Raised, the match would be -55 and the player would win; as the replay shows it, the totals are equal.
    set("duel.opponent", object({{"s_match", -50}, {"s_popular", total + 50}, {"buffed", 110}}));
    EXPECT_EQ(ok(825)["competition"]["score"], own["score"].asInt() + 5);
}

TEST_F(Social, AWaitingOpponentWithoutClothesIsDressedAsAPlayer) {
    const Session bea = join("Bea");
    for (const std::string& id : {bea.sid, std::string("p9")}) {
        set("duel.opponent", object({{"id", id}, {"nickname", "對手"}, {"s_match", 10}}));
        const Value opponent = ok(827)["opponent"];
        EXPECT_EQ(opponent["nickname"], "對手") << id;
        EXPECT_EQ(opponent["s_match"], 10) << id;
        ASSERT_TRUE(opponent["ondress"].isObject()) << id;
        EXPECT_EQ(ok(827)["opponent"]["ondress"], opponent["ondress"]) << id;
    }
    // Someone no list names wears a made-up player's clothes.
    EXPECT_NE(ok(827)["opponent"]["ondress"]["3"].asInt() % 10000, 0);
}

TEST_F(Social, DuelsAreFreeThenPaidThenOverForTheDay) {
    const Value lobby = ok(820);
    const int limit = lobby["theme"]["start_limit"].asInt();
    const int paid = limit - lobby["theme"]["start_free_count"].asInt();
    set("diam", 1000);
    for (int duel = 0; duel < limit; ++duel) {
        EXPECT_EQ(ok(827)["opponent"], ok(827)["opponent"]);
        ok(825);
    }
    EXPECT_EQ(number("diam"), 1000 - paid * lobby["competition"]["start_cost"].asInt());
    ok(827);
    EXPECT_TRUE(refused(825));
}

}  // namespace
}  // namespace vardel::server
