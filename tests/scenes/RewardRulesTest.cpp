/*
 * Fixes the small rules behind the reward, sale, mail and sign-in screens: countdown texts, grid
 * places, picture choice and bar lengths. Nearly all of them are static or free functions that
 * take plain values, so the tests call them without building a screen. Only the countdown needs an
 * object, whose state is set by hand before each step.
 */
#include <gmock/gmock.h>

#include "core/Notifications.h"
#include "scenes/hub/gacha/ExchangeLayer.h"
#include "scenes/hub/gacha/GashaponLayer.h"
#include "scenes/hub/gacha/RewardLayer.h"
#include "scenes/hub/mail/MailPanel.h"
#include "scenes/hub/prizes/Countdown.h"
#include "scenes/hub/prizes/Prizes.h"
#include "scenes/hub/sale/SalesPromotionLayer.h"
#include "scenes/hub/signin/DailySigninRewardPanel.h"
#include "scenes/hub/signin/NewSignin7Panel.h"

namespace vardel {
namespace {

using testing::FloatEq;
using testing::Optional;

TEST(RewardRules, FreeDrawCountdownShowsHoursOrMinutes) {
    struct Case {
        int seconds;
        const char* text;
    };
    // From an hour on, the text shows hours and minutes and drops the seconds: 3725 s is 1 h 2 min
    // 5 s and reads 01:02. Below an hour it shows minutes and seconds, so 125 s reads 02:05.
    for (const Case& c : std::initializer_list<Case>{{3725, "免費倒計時01:02"},
                                                     {125, "免費倒計時02:05"},
                                                     {59, "免費倒計時00:59"},
                                                     {600, "免費倒計時10:00"},
                                                     {3600 * 10 + 60 * 10, "免費倒計時010:10"}}) {
        EXPECT_EQ(GashaponLayer::countdown_text(c.seconds / 3600, c.seconds % 3600 / 60, c.seconds % 60), c.text)
            << c.seconds;
    }
}

TEST(RewardRules, SaleCountdownPadsEachField) {
    EXPECT_EQ(SalesPromotionLayer::countdown_text(0, 0, 0), "  倒計時\n 00:00:00");
    // Two digits are the least width of a field, not the most: 100 hours keep all three.
    EXPECT_EQ(SalesPromotionLayer::countdown_text(100, 5, 9), "  倒計時\n 100:05:09");
}

TEST(RewardRules, CountdownsBorrowFromMinutesThenHoursAndStopAtZero) {
    // The using lines make these members public, so that the test can call them directly.
    struct Clock : Countdown {
        using Countdown::borrow;
        using Countdown::set_seconds_left;
    };
    struct Case {
        std::int64_t seconds_left;
        bool goes_on;
        int hour, minute, second;
    };
    // Each clock has just lost its last second.
    for (const Case& c : std::initializer_list<Case>{
             {3600, true, 0, 59, 59}, {120, true, 0, 1, 59}, {7200, true, 1, 59, 59}, {0, false, 0, 0, 0}}) {
        Clock clock;
        clock.set_seconds_left(c.seconds_left);
        // A second of -1 is what makes the clock borrow. From 7200 s, which is 2:00:00, it goes to
        // 1:59:59; with nothing left to borrow from, borrow() returns false and the -1 becomes 0
        // as well.
        clock.setSecond(-1);
        EXPECT_EQ(clock.borrow(), c.goes_on) << c.seconds_left;
        EXPECT_EQ(clock.getHour(), c.hour) << c.seconds_left;
        EXPECT_EQ(clock.getMinute(), c.minute) << c.seconds_left;
        EXPECT_EQ(clock.getSecond(), c.second) << c.seconds_left;
    }
}

TEST(RewardRules, GridsPlaceEightItemsAndNoMore) {
    EXPECT_THAT(ExchangeLayer::cell_position(2), Optional(Vec2{0.15f, 0.66f}));
    EXPECT_THAT(ExchangeLayer::cell_position(7), Optional(Vec2{0.85f, 0.26f}));
    // Indexes start at 0, so 7 is the last place. Past it there is no position, and a caller has
    // to test the result before using it.
    EXPECT_EQ(ExchangeLayer::cell_position(8), std::nullopt);
    EXPECT_THAT(SalesPromotionLayer::frame_position(5), Optional(Vec2{0.85f, 0.45f}));
    EXPECT_EQ(SalesPromotionLayer::frame_position(8), std::nullopt);
}

TEST(RewardRules, TenResultsFillTwoRowsOfFive) {
    // Slots count from 0: 4 ends the upper row at the right, and 5 starts the lower one at the
    // left.
    EXPECT_THAT(RewardLayer::slot_of(4).x, FloatEq(0.88f));
    EXPECT_THAT(RewardLayer::slot_of(4).y, FloatEq(0.63f));
    EXPECT_THAT(RewardLayer::slot_of(5).x, FloatEq(0.12f));
    EXPECT_THAT(RewardLayer::slot_of(9).y, FloatEq(0.28f));
    EXPECT_EQ(RewardLayer::descriptionWithRewardTypeOnce("diam", 50), "鑽石x50");
    EXPECT_EQ(RewardLayer::descriptionWithRewardTypeOnce("energy", 5), "");
}

TEST(RewardRules, MailRowsGrowWithLinesAndBytes) {
    EXPECT_EQ(MailPanel::cell_height(""), 232);
    // This text has 96 bytes and two line breaks, and its row is 88 higher than that of an empty
    // mail.
    EXPECT_EQ(MailPanel::cell_height(std::string(46, 'a') + "\n" + std::string(48, 'b') + "\n"), 320);
}

TEST(RewardRules, RouletteNeverShowsTheSamePictureTwice) {
    using Panel = DailySigninRewardPanel;
    // A first step in the first quarter meets the starting index 0.
    EXPECT_STREQ(Panel::roulette_step(0.1f, 0).picture, "pic/tryst/tryst_reward_diam.png");
    // Each step takes the index that the step before returned. Draws of 0.1 and 0.2 both fall in
    // the first quarter, whose picture is the coin, so the second of them has to switch to the
    // diamond.
    const auto other = Panel::roulette_step(0.6f, 0);
    const auto first = Panel::roulette_step(0.1f, other.index);
    const auto again = Panel::roulette_step(0.2f, first.index);
    EXPECT_STREQ(first.picture, "pic/tryst/tryst_reward_coin.png");
    EXPECT_STREQ(again.picture, "pic/tryst/tryst_reward_diam.png");
    EXPECT_STREQ(Panel::roulette_step(0.9f, 1).picture, "pic/tryst/tryst_reward_diam.png");
    EXPECT_EQ(Panel::reward_picture("clothes"), nullptr);
}

TEST(RewardRules, BarsStopAtTheirFullEndAndNowhereElse) {
    EXPECT_EQ(prizes::fraction(7, 5), 1);
    EXPECT_EQ(prizes::fraction(5, 0), 1);  // Over a goal of 0 a count is past any goal.
    // A plain floating-point division of 0 by 0 would give NaN, which no bar can show.
    EXPECT_EQ(prizes::fraction(0, 0), 0);
    EXPECT_EQ(prizes::fraction(-3, 0), 0);
    // Only the upper end is limited: a count below 0 over a real goal keeps its sign, here -3 / 5.
    EXPECT_FLOAT_EQ(prizes::fraction(-3, 5), -0.6f);
    EXPECT_FLOAT_EQ(prizes::fraction(1, 4), 0.25f);
}

TEST(RewardRules, OnlyTheFourCurrenciesFly) {
    // Compares the characters, not the pointers, so the names need not be the same object.
    EXPECT_STREQ(prizes::fly_notification(prizes::kind_of("diam")), notify::kNeedGoldFly);
    EXPECT_STREQ(prizes::fly_notification(prizes::kind_of("piece")), notify::kNeedPieceFly);
    EXPECT_EQ(prizes::fly_notification(prizes::kind_of("../x")), nullptr);
    // Divided by 10000, the id 91001 gives 9, the number that its folder starts with; 100001 gives
    // 10, and its path is empty.
    EXPECT_EQ(prizes::clothes_icon(100001), "");
    EXPECT_EQ(prizes::clothes_icon(91001), "res/pic/clothesScene/icon/9zhuangrong/icon91001.png");
}

TEST(RewardRules, BrowsingCalendarCountsToDaysTwoAndSeven) {
    // The count runs to the next of the two days: 1 from day 1 to day 2, 4 from day 3 to day 7,
    // and 0 on day 7 itself.
    EXPECT_THAT(NewSignin7Panel::days_to_big_reward(1), Optional(1));
    EXPECT_THAT(NewSignin7Panel::days_to_big_reward(3), Optional(4));
    EXPECT_THAT(NewSignin7Panel::days_to_big_reward(7), Optional(0));
    EXPECT_EQ(NewSignin7Panel::days_to_big_reward(8), std::nullopt);
    const auto five = NewSignin7Panel::clothes_layout(5);
    // Stops the test on a wrong size, since back() on an empty list is undefined.
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five.back().first, 5);
    EXPECT_EQ(five.back().second, (Vec2{0.325f, 0.3f}));
    EXPECT_TRUE(NewSignin7Panel::clothes_layout(8).empty());
}

}  // namespace
}  // namespace vardel
