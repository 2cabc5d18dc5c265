/*
 * Checks the lists of other people that the store keeps: friends, strangers, rankings, the duel
 * opponent, notes and chat. JSON goes in through each component's init, update or create call, and
 * the tests read back order, ranks and identity. Many cases turn on the difference between an
 * empty value, a null entry and a value of the wrong type, which the components treat differently.
 */
#include "data/StoreFixture.h"

namespace vardel {
namespace {

using SocialTest = StoreTest;

TEST_F(SocialTest, FriendsRankWithThePlayerAndTiesFallAsTheExchangesLeaveThem) {
    SocialComp* social = store->getSocial();
    store->getShow()->init_with_json(json(R"({"collected": 4})"));
    // B and C tie at 5 and C ends up first, though B comes first in the reply; a stable sort would
    // fail here. The null D makes no entry.
    social->init_friends(json(R"({"A": {"collected": 3}, "B": {"collected": 5}, "C": {"collected": 5}, "D": null})"));
    EXPECT_THAT(each(social->sortedFriends(), &ShowComp::getShowID), ElementsAre("C", "B", "me", "A"));
    // The player's place holds the store's own ShowComp, not a copy of it.
    EXPECT_EQ(social->getSelectedFriendByIndex(2).get(), store->getShow());
    EXPECT_EQ(social->getSelectedFriendByIndex(-1), nullptr);
    EXPECT_EQ(social->getSelectedFriendByIndex(4), nullptr);

    // A friend entry under the player's own id is ignored: the list shows the store's 4, not 9.
    social->init_friends(json(R"({"me": {"collected": 9}, "z": {}})"));
    EXPECT_THAT(each(social->sortedFriends(), &ShowComp::collected), ElementsAre(4, 0));
    EXPECT_EQ(social->getSelectedFriendIDbyIndex(1), "me");
}

TEST_F(SocialTest, StrangersGoByIdAsText) {
    // As text "20" sorts before "3", so Ann has index 0.
    store->getSocial()->update_strangers(json(R"({"3": {}, "20": {"nickname": "Ann"}})"));
    EXPECT_EQ(store->getSocial()->getSelectedStrangerByIndex(0)->nickname(), "Ann");
    EXPECT_EQ(store->getSocial()->getSelectedStrangerIDbyIndex(1), "3");
}

TEST_F(SocialTest, NullEntriesOfARankingCountAsPlaces) {
    const std::pair<const char*, int> cases[] = {
        {R"([null, {"id": "me"}])", 1}, {R"([{"id": "me"}, null])", 0}, {R"([{"id": "ann"}])", -1}};
    for (const auto& [list, rank] : cases) {
        SCOPED_TRACE(list);
        // The empty value and the object that follow each list must leave its result standing.
        for (const JsonValue& reply : {json(list), JsonValue(), json("{}")}) {
            store->getRanking()->init_with_json(reply);
            store->getCompetition()->createRanklist(reply);
        }
        // The rank counts nulls but the list drops them: [null, me] gives rank 1 in a list of one.
        EXPECT_EQ(store->getRanking()->getSelfRank(), rank);
        EXPECT_EQ(store->getRanking()->ranking().size(), 1u);
        EXPECT_EQ(store->getCompetition()->getSelfRank(), rank);
        EXPECT_EQ(store->getCompetition()->getRanklist().size(), 1u);
    }
}

TEST_F(SocialTest, AHeldDuelEntryOutlivesItsReplacement) {
    CompetitionComp* duel = store->getCompetition();
    duel->createOpponentInfo(json(R"({"id": "ann", "ondress": {"7": 70001}})"));
    const auto held = duel->getOpponent();
    duel->createOpponentInfo(json(R"({"id": "bea"})"));
    // An empty reply keeps the present opponent, so "bea" stays.
    duel->createOpponentInfo({});
    EXPECT_EQ(duel->getOpponent()->getId(), "bea");
    EXPECT_EQ(held->getId(), "ann");
    // A plain id under 7 becomes an empty dictionary, so slots can be looked up there.
    EXPECT_EQ(held->getOndress()[7], Value::dict());
}

TEST_F(SocialTest, NotesGoOneAtATimeAndAMissingListEmptiesThem) {
    PaperComp* notes = store->getPaper();
    // These ids exceed a signed 64-bit integer, and as doubles the last two values would be equal.
    // Each delete takes the first match: "a" goes and its twin "b" stays.
    notes->init_with_json(
        json(R"([{"id": 1}, {"id": 9300000000000000001, "content": "a"}, {"id": 9300000000000000001, "content": "b"},
                 {"id": 9300000000000000000, "content": "c"}])"));
    EXPECT_EQ(notes->papers()[1].id, 9300000000000000001u);
    notes->delete_paper(9300000000000000001u);
    notes->delete_paper(9300000000000000000u);
    notes->delete_paper(9);
    // An object is not a list and changes nothing, unlike the empty value below.
    notes->init_with_json(json("{}"));
    EXPECT_THAT(each(notes->papers(), &PaperItem::content), ElementsAre("", "b"));
    notes->init_with_json({});
    EXPECT_TRUE(notes->papers().empty());
}

TEST_F(SocialTest, TrimmingTheChatLeavesNoDroppedShoutUnread) {
    for (const auto& [shown, cursor] : {std::pair{3, 0}, {15, 5}}) {
        ChatComp chat;
        // Every tenth message is a shout, which makes 20 of them, at 0, 10 and so on up to 190.
        for (int count = 0; count < 199; ++count) {
            chat.receive({.chat = std::to_string(count), .channel = count % 10 == 0});
        }
        chat.setShoutCursor(shown);
        EXPECT_EQ(chat.unread_shouts(), 20 - shown);
        // The 200th message cuts the chat to the newest 100, dropping ten shouts. The cursor moves
        // back by ten but not below 0: 15 becomes 5, and 3 becomes 0.
        chat.receive({});
        EXPECT_EQ(chat.getItems().size(), 100u);
        EXPECT_EQ(chat.getItems().front().chat, "100");
        EXPECT_EQ(chat.getShoutCursor(), cursor);
        EXPECT_EQ(chat.unread_shouts(), 10 - cursor);
    }
}

TEST_F(SocialTest, OnlyAFrameWithANameIsAMessage) {
    for (const char* frame : {R"({"chat": "hi"})", R"({"name": []})", R"(["name"])"}) {
        EXPECT_FALSE(ChatItem().init_with_json(json(frame))) << frame;
    }
    EXPECT_TRUE(ChatItem().init_with_json(json(R"({"name": "ann"})")));
}

TEST_F(SocialTest, AFramesMembersAreTakenAsTextsNumbersIncluded) {
    ChatItem item;
    ASSERT_TRUE(item.init_with_json(json(R"({"name": 1234, "chat": 56, "id": 7.5, "channel": 1})")));
    EXPECT_EQ(item.name, "1234");
    EXPECT_EQ(item.chat, "56");
    EXPECT_EQ(item.id, "7.5");
    EXPECT_EQ(item.channel, 1);
}

}  // namespace
}  // namespace vardel
