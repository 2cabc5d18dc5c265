#include "data/StoreFixture.h"

namespace vardel {
namespace {

class ProgressTest : public StoreTest {
protected:
    std::vector<int> achievement_order() {
        achievements->update_sorted_item_keys();
        std::vector<int> order;
        for (int row = 0; row < achievements->itemCount(); ++row)
            order.push_back(achievements->fetchItem(row)->getId());
        return order;
    }

    AchievementComp* achievements = store->getAchievement();
};

TEST_F(ProgressTest, AMissingMemberKeepsThePlayerButClearsTheStars) {
    store->getPlayer()->init_with_json(json(R"({"coin": 7, "diam": "9", "gold": 1e20, "rating": {"1": 12, "2": 3}})"));
    store->getMission()->init_with_json(json(R"({"4": 5})"));
    EXPECT_EQ(store->getMission()->mission_rating(4), 5);
    store->getPlayer()->init_with_json({});
    store->getPlayer()->init_with_json(json("[1]"));
    store->getMission()->init_with_json({});

    const PlayerComp* player = store->getPlayer();
    EXPECT_THAT((std::vector{player->coin, player->diam, player->gold}), ElementsAre(7, 0, 0));
    EXPECT_EQ(player->ratings(2), 3);
    EXPECT_EQ(player->total_ratings(), 15);
    EXPECT_EQ(store->getMission()->mission_rating(4), 0);
}

TEST_F(ProgressTest, ACompanyRewardWaitsFromItsGoalUntilItIsTaken) {
    CoffersComp* coffers = store->getCoffers();
    coffers->init_company_template(json(R"({"1": {"phase": 1, "id": "a", "goal": 1},
        "2": {"phase": 2, "id": "c", "goal": 40}, "10": {"phase": 2, "id": "b", "goal": 30}})"));
    EXPECT_THAT(ids(coffers->phase_goals(2)), ElementsAre("b", "c"));
    EXPECT_FALSE(coffers->have_untake_reward(2, 29));
    EXPECT_TRUE(coffers->have_untake_reward(2, 30));
    coffers->replace_user_data(json(R"({"record": ["b"]})"));
    EXPECT_FALSE(coffers->have_untake_reward(2, 30));
}

TEST_F(ProgressTest, TemplatesAreOrderedAndGrouped) {
    store->getHome()->init_house_template(json(R"({"3": {"id": "3"}, "1": {"id": "1"}, "x": {}})"));
    EXPECT_THAT(ids(store->getHome()->getHouseTemplate()), ElementsAre("1", "3"));

    store->getMystery()->init_template(
        json(R"([{"category": "2", "id": "b"}, {"category": "1", "id": "x"}, {"category": "2", "id": "a"}])"));
    EXPECT_THAT(ids(store->getMystery()->fetchAchvTemplate(2)), ElementsAre("b", "a"));
    EXPECT_TRUE(store->getMystery()->fetchAchvTemplate(3).is_null());
}

TEST_F(ProgressTest, MailsGoByTheirWholeIdAndOnlyGiftsAreReported) {
    MailComp* mail = store->getMail();
    mail->init_with_json(json(R"([{"id": 1, "sender": "sys_order", "attachment": {"diam": 50}},
        {"id": 4294967297, "sender": "gm", "attachment": {"diam": 20}}, {"id": 3}])"));
    EXPECT_THAT(each(mail->mails(), &MailItem::id), ElementsAre(3, 4294967297, 1));

    log.clear();
    for (const int id : {1, 3, 9}) mail->handle_mail_oper(id, 1);
    EXPECT_EQ(log, "");
    EXPECT_EQ(mail->item_index_by_mail_id(4294967297), 0);
    mail->handle_mail_oper(4294967297, 2);
    EXPECT_THAT(log, testing::HasSubstr("郵件贈予20鑽石"));
    EXPECT_TRUE(mail->mails().empty());
}

TEST_F(ProgressTest, TakeableWelfareComesFirstAndIsCounted) {
    WelfareComp* welfare = store->getWelfare();
    welfare->update_statis(json(R"({"1": {"status": 1}, "2": {"goal": 8}})"));
    welfare->update_items(json(R"({"a": {"id": "a"}, "b": {"id": "b", "status": 1}, "c": {"id": "c", "status": -1},
        "d": {"id": "d", "status": 1}})"));
    EXPECT_THAT(each(std::vector{0, 1, 2, 3}, [&](int row) { return welfare->fetchWelfareItem(row)->id; }),
                ElementsAre("b", "d", "a", "c"));
    EXPECT_EQ(welfare->getNewCount(), 3);
    EXPECT_EQ(welfare->fetchStatisItemWithId("2")->goal, 8);
    EXPECT_NE(welfare->fetchStatisItem(2), nullptr);
    EXPECT_EQ(welfare->fetchWelfareItemWithId("e"), nullptr);
}

TEST_F(ProgressTest, AnAchievementsTextIsNeverAFormat) {
    const std::pair<std::string, std::string> cases[] = {{"收集%d件", "收集5件"},
                                                         {"%s%n %i %d", "%s%n 5 %d"},
                                                         {"%%d 100%% %ld", "%d 100% 5"},
                                                         {"%999999999d", "5"},
                                                         {"50% discount %d%", "50% discount 5%"}};
    for (const auto& [format, text] : cases) {
        achievements->init_template(json(R"({"a": {"list": [[101, 5, 1]], "desc": ")" + format + "\"}}"));
        achievements->update_sorted_item_keys();
        EXPECT_EQ(achievements->fetchItem(0)->getDesc(), text);
    }
}

TEST_F(ProgressTest, CurrentTiersComeFirstAndTakenOnesAlwaysLast) {
    achievements->init_template(json(R"({"a": {"list": [[101, 1, 1], [102, 2, 1], [103, 3, 1]]},
        "b": {"list": [[10101, 1, 1], [10102, 2, 1]]}})"));
    EXPECT_THAT(achievement_order(), ElementsAre(101, 10101, 102, 103, 10102));
    for (const char* finished : {"[101, 102]", "[102, 101]"}) {
        achievements->update_user_finished(json(finished));
        EXPECT_THAT(achievement_order(), ElementsAre(103, 10101, 10102, 101, 102));
    }

    achievements->update_user_achieved(json("[103, 99999]"));
    achievements->update_user_accumulated(json(R"({"101": 6})"));
    EXPECT_EQ(achievements->getNewCount(), 1);
    EXPECT_EQ(achievements->fetchItem(0)->getStatus(), reward_status::kTakeable);
    EXPECT_EQ(achievements->fetchItemAccumulate(10102), 6);
    EXPECT_EQ(achievements->fetchItemIndex(99999), -1);
}

}  // namespace
}  // namespace vardel
