// The rules of the house's games, the result panel, the mystery list and the dates, as numbers and tables.
#include <gtest/gtest.h>

#include "scenes/company/games/ColorLayer.h"
#include "scenes/company/games/GameCheckoutPanel.h"
#include "scenes/company/games/LiveAiXin.h"
#include "scenes/company/house/HouseNames.h"
#include "scenes/company/mystery/MysteryLayer.h"
#include "scenes/company/tryst/TrystData.h"
#include "scenes/company/tryst/TrystProgress.h"
#include "scenes/company/tryst/TrystScene.h"

namespace vardel {
namespace {

// Each call takes the limit the previous one returned, so the rows must stay in ascending order.
// The drops are 0.3 at score 3, 0.2 at 20, 40 and 60, 0.1 at 80 and 100, then 0.05 at 120 and 140.
// Score 141 changes nothing, because only the listed steps shorten the limit.
TEST(HouseRules, TheColourLimitHalvesNearTheStartAndShortensAtEveryTwentieth) {
    float limit = ColorLayer::kFirstLimit;
    const std::pair<int, float> climb[] = {{1, 4},     {2, 2},      {3, 1.7f},    {20, 1.5f},  {40, 1.3f}, {60, 1.1f},
                                           {80, 1.0f}, {100, 0.9f}, {120, 0.85f}, {140, 0.8f}, {141, 0.8f}};
    for (const auto& [score, expected] : climb) {
        limit = ColorLayer::next_limit(limit, score);
        EXPECT_NEAR(limit, expected, 1e-5) << score;
    }
    // Falling back to 2 halves it again, without a lower bound.
    EXPECT_NEAR(ColorLayer::next_limit(1.7f, 2), 0.85f, 1e-6);
}

TEST(HouseRules, PiecesFallFasterWithTheScoreDownToHalfASecond) {
    float fall = 1.5f;
    // The fall time is carried from row to row like the limit. It loses 0.2 at score 3, 0.1 at
    // each twentieth up to 100, and 0.05 at 120 and 140; 118 and 141 lie between steps and leave
    // it alone.
    const std::pair<int, float> climb[] = {{1, 1.5f},   {3, 1.3f},   {20, 1.2f},   {40, 1.1f},  {60, 1.0f}, {80, 0.9f},
                                           {100, 0.8f}, {118, 0.8f}, {120, 0.75f}, {140, 0.7f}, {141, 0.7f}};
    for (const auto& [score, expected] : climb) {
        fall = LiveAiXin::next_fall_time(fall, score);
        EXPECT_NEAR(fall, expected, 1e-5) << score;
    }
    // 160 is a twentieth too, but the time is already at its floor of 0.5 and stays there.
    EXPECT_FLOAT_EQ(LiveAiXin::next_fall_time(0.5f, 160), 0.5f);
    // Score 2 sets the time back to 1.5 even when it had come down to 0.8, so a score that falls
    // back slows the pieces again.
    EXPECT_FLOAT_EQ(LiveAiXin::next_fall_time(0.8f, 2), 1.5f);
}

TEST(HouseRules, TheResultTitleAndBarMeasureAgainstTheBestAndTheRecord) {
    struct Case {
        int score, best, record;
        const char* title;
        float fill;
    };
    // Equalling the best still gives the plain title, while equalling the record already gives the
    // top one. The fill is score / record, as in 120 / 300 = 0.4, and is not capped, so 400 / 300
    // stays 4/3. A record of 0 gives a fill of 0 instead of a division by zero.
    for (const Case& c : std::initializer_list<Case>{{120, 150, 300, "通 關", 0.4f},
                                                     {150, 150, 300, "通 關", 0.5f},
                                                     {200, 150, 300, "超越自己", 2.0f / 3},
                                                     {300, 150, 300, "人生巔峰", 1},
                                                     {400, 150, 300, "人生巔峰", 4.0f / 3},
                                                     {5, 0, 0, "人生巔峰", 0}}) {
        EXPECT_EQ(GameCheckoutPanel::title_for(c.score, c.best, c.record), c.title) << c.score;
        EXPECT_FLOAT_EQ(GameCheckoutPanel::fill_for(c.score, c.record), c.fill) << c.score;
    }
}

TEST(HouseRules, EveryHouseHasAName) {
    EXPECT_EQ(house::house_name(3), "田園風光");
    EXPECT_EQ(house::house_name(11), "海天一色");
    // Ids 12 and 0 must still give some text to show; which text is left open.
    EXPECT_FALSE(house::house_name(12).empty());
    EXPECT_FALSE(house::house_name(0).empty());
}

TEST(HouseRules, TheMysteryBarFillsToTheLastGoal) {
    EXPECT_FLOAT_EQ(MysteryLayer::progress_percent(0, 25), 0);
    EXPECT_FLOAT_EQ(MysteryLayer::progress_percent(10, 25), 40);
    EXPECT_FLOAT_EQ(MysteryLayer::progress_percent(25, 25), 100);
    // A goal of 0 counts as reached and avoids dividing by zero; otherwise the value is 100 × done
    // / goal, so 10 of 25 is 40.
    EXPECT_FLOAT_EQ(MysteryLayer::progress_percent(0, 0), 100);
}

TEST(HouseRules, ABubbleIsSizedByItsCharacters) {
    // Sixteen characters of 20 fill the 320 width. Each takes three bytes in UTF-8, so measuring
    // by bytes would give 48 and wrap far too early.
    const std::string sixteen_wide = "一二三四五六七八九十一二三四五六";
    struct Case {
        std::string said;
        Size area;
    };
    // Latin letters count as wide as Chinese ones: 40 of them need three rows, 16 + 16 + 8, and
    // stand 78 high. The height goes 44, 60, 78, so it is not a fixed amount per row. Empty text
    // keeps the full width with no height.
    for (const Case& c : std::initializer_list<Case>{{sixteen_wide, {320, 44}},
                                                     {sixteen_wide + "七", {320, 60}},
                                                     {std::string(40, 'a'), {320, 78}},
                                                     {"abcdefghijklmnop", {320, 44}},
                                                     {"", {320, 0}},
                                                     {"好", {20, 44}}}) {
        const Size area = TrystView::text_area(c.said);
        EXPECT_FLOAT_EQ(area.width, c.area.width) << c.said;
        EXPECT_FLOAT_EQ(area.height, c.area.height) << c.said;
    }
}

TEST(HouseRules, TheDateStatesMoveOnlyByTheirNames) {
    TrystDialogState state;
    EXPECT_EQ(state.curState(), "INIT");
    state.transform("END");
    // Neither the starting state's name nor an unknown one moves the state, so it is still END
    // after both calls.
    state.transform("INIT");
    state.transform("LATER");
    EXPECT_EQ(state.curState(), "END");
    // END is not final: a date can go from there to IDLE.
    state.transform("IDLE");
    EXPECT_EQ(state.curState(), "IDLE");
}

TEST(HouseRules, ADateFollowsItsNextEvenBackToTheFirstLine) {
    const auto line = [](const char* next) { return Value::dict({{"said", "嗨"}, {"next", next}}); };
    // 0 goes on to 1; 1 back to 0; 2 names itself; 3 ends; 4 names no line; 5 has no decimal, which reads as 0.
    auto lines = TrystData::create(
        Value::array({line("1"), line("0"), line("2"), line("-1"), line("9"), Value::dict({{"next", 3}})}));
    EXPECT_EQ(lines->next_after(0), 1);
    EXPECT_EQ(lines->next_after(1), 0) << "back to a line already shown";
    EXPECT_EQ(lines->next_after(2), 2);
    EXPECT_EQ(lines->next_after(3), -1);
    // Six lines have the indices 0 to 5, so 9 is out of range and gives the same -1 as an explicit
    // end.
    EXPECT_EQ(lines->next_after(4), -1);
    EXPECT_EQ(lines->next_after(5), 0) << "a number that is not text reads as 0";
}

TEST(HouseRules, TheCountdownShowsUncappedMinutes) {
    // 3725 s is 62 × 60 + 5. Minutes never carry into hours, and both parts are padded to at least
    // two digits.
    EXPECT_EQ(TrystProgress::time_text(3725), "62:05");
    EXPECT_EQ(TrystProgress::time_text(7200 * 60), "7200:00");
    EXPECT_EQ(TrystProgress::time_text(59), "00:59");
}

TEST(HouseRules, TheRouletteShowsABucketsSecondPictureWhenItRepeats) {
    EXPECT_EQ(TrystRewardPanel::bucket_of(0.1f), 0);
    EXPECT_EQ(TrystRewardPanel::bucket_of(0.75f), 3);
    // The last bucket starts at 0, so a first draw there shows the diamond.
    EXPECT_STREQ(TrystRewardPanel::spin_picture(0, 0), "pic/tryst/tryst_reward_diam.png");
    // The second argument is the bucket shown before: 2 differs from 0, so the first picture
    // appears, whereas 1 after 1 below takes the second.
    EXPECT_STREQ(TrystRewardPanel::spin_picture(0, 2), "pic/tryst/tryst_reward_coin.png");
    EXPECT_STREQ(TrystRewardPanel::spin_picture(1, 1), "pic/tryst/tryst_reward_piece.png");
    // An unknown reward kind gives a null pointer, not a default path, so the result needs a check
    // before use.
    EXPECT_EQ(TrystRewardPanel::reward_picture("gift"), nullptr);
}

}  // namespace
}  // namespace vardel
