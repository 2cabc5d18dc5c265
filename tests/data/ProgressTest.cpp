#include "data/StoreFixture.h"

#include <fmt/core.h>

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
    coffers->replace_user_data(json(R"({"record": [10]})"));
    EXPECT_FALSE(coffers->has_taken_reward("10"));
    coffers->replace_user_data(json(R"({"record": ["b"]})"));
    EXPECT_FALSE(coffers->have_untake_reward(2, 30));

    // The template's members are read as the types they are sent in: a phase or goal as text is 0, an id as a
    // number is the empty text, which no record holds.
    coffers->init_company_template(json(R"({"1": {"phase": "3", "id": "d", "goal": 1},
        "2": {"phase": 4, "id": "e", "goal": "50"}, "3": {"phase": 5, "id": 7, "goal": 1}})"));
    EXPECT_TRUE(coffers->phase_goals(3).empty());
    EXPECT_THAT(ids(coffers->phase_goals(0)), ElementsAre("d"));
    EXPECT_TRUE(coffers->have_untake_reward(4, 0));
    coffers->replace_user_data(json(R"({"record": ["7"]})"));
    EXPECT_TRUE(coffers->have_untake_reward(5, 1));
}

TEST_F(ProgressTest, TheCoffersAndTheNewsPollLimitTheCoinsShown) {
    CoffersComp* coffers = store->getCoffers();
    EXPECT_TRUE(coffers->is_coffers_full());
    coffers->replace_user_data(json(R"({"profit": 4, "top": 5})"));
    EXPECT_FALSE(coffers->is_coffers_full());
    EXPECT_FALSE(coffers->has_taken_reward("a"));
    EXPECT_TRUE(coffers->phase_goals(1).empty());
    coffers->init_company_template(json(R"({"1": {"phase": 1, "id": "a", "goal": 0}})"));
    EXPECT_TRUE(coffers->phase_goals(7).empty());

    // A reply without the member keeps what the last one said; one of another type reads as an empty object.
    store->getNews()->init_with_json(json(R"({"C": 3})"));
    coffers->replace_user_data(json("null"));
    coffers->init_company_template(json("null"));
    store->getNews()->init_with_json(json("null"));
    EXPECT_EQ(coffers->top, 5);
    EXPECT_THAT(ids(coffers->phase_goals(1)), ElementsAre("a"));
    EXPECT_EQ(store->getNews()->C, 3);
    for (const char* other : {"[1]", "\"x\""}) {
        coffers->replace_user_data(json(R"({"profit": 4, "top": 5})"));
        coffers->init_company_template(json(R"({"1": {"phase": 1, "id": "a", "goal": 0}})"));
        store->getNews()->init_with_json(json(R"({"C": 3})"));
        coffers->replace_user_data(json(other));
        coffers->init_company_template(json(other));
        store->getNews()->init_with_json(json(other));
        EXPECT_EQ(coffers->top, 0) << other;
        EXPECT_TRUE(coffers->phase_goals(1).empty()) << other;
        EXPECT_TRUE(coffers->getHasInitTemplate()) << other;
        EXPECT_EQ(store->getNews()->C, 0) << other;
    }
    coffers->replace_user_data(json(R"({"profit": 4, "top": 5})"));

    store->getNews()->init_with_json(json(R"({"C": 3, "DS": 1, "O": true})"));
    for (int coin = 0; coin < 3; ++coin) {
        EXPECT_TRUE(store->could_prduce());
        coffers->produce();
    }
    EXPECT_FALSE(store->could_prduce());
    coffers->reset_collected();
    EXPECT_TRUE(store->could_prduce());

    store->getNews()->init_with_json(json(R"({"C": 3})"));
    EXPECT_EQ(store->getNews()->DS, 0);
    EXPECT_FALSE(store->getNews()->O);
}

TEST_F(ProgressTest, AMemberOfAnotherTypeEmptiesWhatOnlyNullWouldKeep) {
    const auto fill = [&](const std::string& with) {
        store->getStory()->init_with_json(json(with.empty() ? R"({"0": ["-1"]})" : with));
        store->getMystery()->update_user_data(json(with.empty() ? R"({"1": {"rating": 7}})" : with));
        store->getSignin()->init_signin7_template(json(with.empty() ? R"({"1": {"id": "1"}})" : with));
        store->getTryst()->update_user_data(json(with.empty() ? R"({"left_time": 60})" : with));
        store->getHome()->replace_home_info(json(with.empty() ? R"({"cur_house": "2"})" : with));
        store->getWelfare()->update_statis(json(with.empty() ? R"({"total_progress": 40})" : with));
        store->getAchievement()->just_update_new_count(json(with.empty() ? "[1, 2]" : with));
    };
    for (const auto& [value, kept] : {std::pair{"null", true}, {"\"x\"", false}, {"5", false}}) {
        SCOPED_TRACE(value);
        fill("");
        fill(value);
        EXPECT_EQ(store->getStory()->has_passed(0), kept);
        EXPECT_EQ(store->getMystery()->userRatingOfCategory(1), kept ? 7 : 0);
        EXPECT_EQ(store->getSignin()->signin7_template().size(), kept ? 1 : 0);
        EXPECT_EQ(store->getTryst()->getUserData()->left_time, kept ? 60 : 0);
        EXPECT_EQ(store->getHome()->getCurHouse(), kept ? "2" : "");
        EXPECT_EQ(store->getWelfare()->obtainTotalProgress(), kept ? 40 : 0);
        EXPECT_EQ(store->getAchievement()->getNewCount(), kept ? 2 : 0);
    }
}

TEST_F(ProgressTest, ChaptersAndEventsReadZeroForWhatIsMissing) {
    StoryComp* story = store->getStory();
    EXPECT_FALSE(story->has_init_story());
    EXPECT_TRUE(story->story_achievments(0).is_null());
    // The endings are texts: a number -1 does not clear a chapter.
    story->init_with_json(json(R"({"0": ["3", "-1"], "1": ["3"], "2": [], "5": [-1]})"));
    story->init_with_json({});
    EXPECT_TRUE(story->has_passed(0));
    EXPECT_THAT(each(story->story_achievments(0).items(), [](const Value& end) { return end.as_string(); }),
                ElementsAre("3", "-1"));
    for (const int chapter : {1, 2, 5}) EXPECT_FALSE(story->has_passed(chapter)) << chapter;

    EXPECT_EQ(story->story2_state(0), 0);
    story->replace_story2_user(json(R"({"0": -1, "1": 2})"));
    EXPECT_TRUE(story->has_init_story2());
    EXPECT_EQ(story->story2_state(0), StoryComp::kCleared);
    EXPECT_EQ(story->story2_state(3), StoryComp::kNotBought);

    MysteryComp* mystery = store->getMystery();
    mystery->update_user_data(json(R"({"1": {"rating": 9}, "2": {"achv": {"5": 1}}})"));
    EXPECT_EQ(mystery->userRatingOfCategory(1), 9);
    EXPECT_EQ(mystery->userRatingOfCategory(3), 0);
    EXPECT_EQ(mystery->userAchvStateOfCategory(2, 5), 1);
    EXPECT_EQ(mystery->userAchvStateOfCategory(1, 5), 0);
    EXPECT_EQ(mystery->userAchvStateOfCategory(2, 6), 0);
    EXPECT_TRUE(mystery->fetchPrecondition(1).is_null());

    TrystComp* tryst = store->getTryst();
    tryst->update_user_data(json(R"({"status": 2, "id": "t1", "seconds_span": 600})"));
    tryst->update_user_data({});
    ASSERT_NE(tryst->getUserData(), nullptr);
    EXPECT_EQ(tryst->getUserData()->id, "t1");
    EXPECT_EQ(tryst->getUserData()->left_time, 0);
}

TEST_F(ProgressTest, SigninDaysFollowTheirKeysAsText) {
    SigninComp* signin = store->getSignin();
    EXPECT_FALSE(signin->has_init_signin7_template());
    signin->init_signin7_template(json(R"({"2": {"id": "2"}, "10": {"id": "10"}, "1": {"id": "1"}})"));
    EXPECT_THAT(ids(signin->signin7_template()), ElementsAre("1", "10", "2"));
    signin->update_signin7_info(json(R"({"1": 2})"));
    signin->update_signin7_info({});
    EXPECT_EQ(signin->fetch_signin7_state(1), SigninCalendar::kTaken);
    EXPECT_EQ(signin->fetch_signin7_state(2), 0);

    log.clear();
    store->getNewSignin()->init_newsignin7_template(
        json(R"({"1": {"type": "wealth", "rewards": {"piece": 1, "energy": 2, "diam": "3", "coin": 4}},
                 "2": {"type": "clothes", "rewards": [10005]}})"));
    // An amount written as text is no number.
    EXPECT_EQ(log, "pice == 1energy == 2diam == 0coin == 4");
    EXPECT_EQ(store->getNewSignin()->newsignin7_template().size(), 2);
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

TEST_F(ProgressTest, AMailboxReplyReplacesTheListUnlessItIsNoList) {
    MailComp* mail = store->getMail();
    mail->init_with_json(json(R"([{"id": 1, "attachment": {"coin": 100}}, 5])"));
    mail->init_with_json(json(R"({"id": 2})"));
    ASSERT_EQ(mail->mails().size(), 2U);
    EXPECT_EQ(mail->mails()[0].id, 0U);
    const Reward& gift = mail->mails()[1].attachment;
    EXPECT_THAT((std::vector{gift.coin, gift.diam, gift.piece, gift.energy}), ElementsAre(100, 0, 0, 0));
    mail->init_with_json({});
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
    ASSERT_NE(welfare->fetchStatisItem(2), nullptr);
    EXPECT_EQ(welfare->fetchStatisItem(2)->status, reward_status::kOpen);
    EXPECT_EQ(welfare->fetchStatisItem(2)->goal, 0);
    EXPECT_EQ(welfare->fetchStatisItem(3), nullptr);
    EXPECT_EQ(welfare->fetchStatisItemWithId("4"), nullptr);
    EXPECT_EQ(welfare->fetchWelfareItemWithId("e"), nullptr);
}

TEST_F(ProgressTest, AnAchievementsTextFormatsOnlyTheGoal) {
    const struct {
        std::string format;
        int goal;
        std::string text;
    } cases[] = {{"收集%d件", 5, "收集5件"},
                 {"%s%n %i %d", 5, "%s%n 5 %d"},
                 {"%%d 100%% %ld", 5, "%d 100% 5"},
                 {"%999999999d", 5, "5"},
                 {"[%.1000d][%1000d]", 5, "[5][%1000d]"},
                 // Zeros before the width are flags and zeros before the precision add nothing to it.
                 {"[%00010d]", 5, "[0000000005]"},
                 {"[%.0004d]", 5, "[0005]"},
                 {"[%0999d]", 5, fmt::format("[{:0>999}]", 5)},
                 {"[%-3d][%03d][%+d][%.2u]", 5, "[5  ][%03d][%+d][%.2u]"},
                 {"%+04d", 5, "+005"},
                 {"50% discount %d%", 5, "50 5iscount %d%"},
                 // Every integer conversion is the goal's, written as printf writes it.
                 {"%x %X", 255, "ff %X"},
                 {"%X", 255, "FF"},
                 {"%o", 8, "10"},
                 {"%#x", 255, "0xff"},
                 {"%#o", 8, "010"},
                 {"%llx", -1, "ffffffffffffffff"},
                 {"%hx", 65537, "1"},
                 {"[%.0d]", 0, "[]"},
                 {"[%.0u]", 1, "[1]"},
                 {"%*d %c", 5, "%*d %c"}};
    for (const auto& [format, goal, text] : cases) {
        achievements->init_template(
            json(fmt::format(R"({{"a": {{"list": [[101, {}, 1]], "desc": "{}"}}}})", goal, format)));
        achievements->update_sorted_item_keys();
        EXPECT_EQ(achievements->fetchItem(0)->getDesc(), text) << format;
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
    EXPECT_EQ(achievements->fetchItemAccumulate(99999), 0);
}

TEST_F(ProgressTest, TheLoginCountsAchievementsBeforeAnyTemplateAndANewTemplateStartsAfresh) {
    achievements->just_update_new_count(json("[101, 102, 103, 104]"));
    achievements->just_update_new_count({});
    EXPECT_EQ(achievements->getNewCount(), 4);
    EXPECT_EQ(achievements->itemCount(), 0);
    EXPECT_EQ(achievements->fetchItem(0), nullptr);

    const JsonValue family = json(R"({"a": {"list": [[10101, 5, 10], [10102, 20, 20]]}, "b": null})");
    achievements->init_template(family);
    achievements->update_user_finished(json("[10101]"));
    achievements->init_template(family);
    EXPECT_THAT(achievement_order(), ElementsAre(10101, 10102));
    EXPECT_EQ(achievements->fetchItem(0)->getStatus(), reward_status::kOpen);
    EXPECT_EQ(achievements->fetchItem(1)->getOrder(), 10102);
}

// What the components keep from a reply is read as the reply sent it: a number written as text is 0.
TEST_F(ProgressTest, AKeptNumberWrittenAsTextReadsAsZero) {
    store->getPlayer()->init_with_json(json(R"({"rating": {"1": "4", "2": 3}})"));
    store->getMission()->init_with_json(json(R"({"4": "5", "5": 2})"));
    store->getStory()->replace_story2_user(json(R"({"1": "-1", "2": -1})"));
    store->getPurchase()->init_purchase(json(R"({"deals": {"a": "2", "b": 1}})"));
    store->getSignin()->update_signin7_info(json(R"({"1": "1", "2": 2})"));
    store->getNewSignin()->update_newsignin7_info(json(R"({"1": "1", "2": 2})"));
    store->getMystery()->update_user_data(json(R"({"1": {"rating": "9", "achv": {"5": "1"}},
                                                  "2": {"rating": 9, "achv": {"5": 1}}})"));
    achievements->update_user_accumulated(json(R"({"101": "6", "102": 6})"));
    const Value holiday = json(R"({"1": "1", "2": 2})").to_value();
    const auto& player = *store->getPlayer();
    // Each pair: the number written as text, then the same number written as a number, less its value.
    const std::pair<int, int> read[] = {
        {player.ratings(1), player.ratings(2) - 3},
        {player.total_ratings() - 3, 0},
        {store->getMission()->mission_rating(4), store->getMission()->mission_rating(5) - 2},
        {store->getStory()->story2_state(1), store->getStory()->story2_state(2) + 1},
        {store->getPurchase()->has_purchased("a"), !store->getPurchase()->has_purchased("b")},
        {store->getSignin()->fetch_signin7_state(1), store->getSignin()->fetch_signin7_state(2) - 2},
        {store->getNewSignin()->fetch_newsignin7_state(1), store->getNewSignin()->fetch_newsignin7_state(2) - 2},
        {store->getMystery()->userRatingOfCategory(1), store->getMystery()->userRatingOfCategory(2) - 9},
        {store->getMystery()->userAchvStateOfCategory(1, 5), store->getMystery()->userAchvStateOfCategory(2, 5) - 1},
        {achievements->fetchItemAccumulate(10101), achievements->fetchItemAccumulate(10201) - 6},
        {store->fetch_tempsignin_state(holiday, "1"), store->fetch_tempsignin_state(holiday, "2") - 2},
    };
    for (std::size_t at = 0; at < std::size(read); ++at) {
        EXPECT_EQ(read[at].first, 0) << at;
        EXPECT_EQ(read[at].second, 0) << at;
    }
}

}  // namespace
}  // namespace vardel
