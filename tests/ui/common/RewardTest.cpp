// Rolling numbers, the effects' fly-ins and bursts, and the reward pop-up.
#include "UiFixture.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/common/FlashNumberLabel.h"
#include "ui/common/FlashNumberLabel2.h"
#include "ui/common/FlashNumberLabel3.h"
#include "ui/common/FlashNumberLabel4.h"
#include "ui/common/RewardPanel.h"
#include "ui/common/SpecialManager.h"

namespace vardel {
namespace {

// Drives the reward effects frame by frame and checks both what is drawn and what is announced.
// Rolling labels take a target as text, choose a step from the distance and tell their delegate
// when a count starts and ends. Flights, flowers and the reward panel are put on the scene, and
// their notifications are collected by watch and read back through happened, which also empties
// the list. Each check of such a list therefore covers just what came since the previous one.
constexpr auto kDigits = "res/pic/baseScene/base_number.png";

// Writes the calls of both label kinds into one list, so their order can be checked as well as
// their number.
struct Listener : FlashNumberLabelDelegate, FlashNumberLabel2Delegate {
    Texts heard;
    void will_number_scroll() override { heard.push_back("will"); }
    void did_number_stoped() override { heard.push_back("stopped"); }
    void will_number_scroll2() override { heard.push_back("will2"); }
    void did_number_stoped2() override { heard.push_back("stopped2"); }
};

class Rewards : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SpecialManager::Inst()->init();
    }
    void TearDown() override {
        UiTest::TearDown();
        DataManager::purge();
    }
    /// Ticks until the count ends, noting what is shown.
    static Texts count(RollingNumber& label) {
        Texts shown;
        // Each entry is one frame, so the size of the result is the length of the count. The guard
        // ends the loop after 1000 frames if a label never stops, and the caller's check of the
        // last value can then fail instead of hanging.
        for (int guard = 0; label.is_counting() && guard < 1000; ++guard) {
            frames(1);
            shown.push_back(label.text());
        }
        return shown;
    }
};

TEST_F(Rewards, RollingNumbersStepByTheirTables) {
    Listener listener;
    auto one = FlashNumberLabel::create_with_atlas(kDigits, "0", 0, 0.01f);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->glyph_size(), Size(14, 20));
    one->set_delegate(&listener);
    scene->add(one);

    // The label shows 0 already, so no count starts and the delegate hears nothing.
    one->set_new_number("0");
    EXPECT_THAT(listener.heard, IsEmpty());

    one->set_new_number("5");
    EXPECT_THAT(count(*one), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(listener.heard, ElementsAre("will", "stopped"));

    // From 5 to 155 is a distance of 150, stepped by 9. Sixteen steps reach 149; the seventeenth
    // would give 158 and is cut to 155.
    one->set_new_number("155");
    EXPECT_EQ(one->step(), 9);
    const Texts up = count(*one);
    EXPECT_EQ(up.size(), 17u);
    EXPECT_EQ(up.back(), "155");

    auto two = FlashNumberLabel2::create_with_atlas2(kDigits, "0", 0, 0.01f);
    scene->add(two);
    // The same distance of 150 gives 11 here against 9 in the first label: each class has its own
    // table.
    two->set_new_number2("150");
    EXPECT_EQ(two->step(), 11);
    auto three = FlashNumberLabel3::create_with_atlas3(kDigits, "10000", 0, 0.01f);
    auto four = FlashNumberLabel4::create_with_atlas4(kDigits, "0", 0, 0.01f);
    EXPECT_EQ(three->step_for(3000), 123);
    EXPECT_EQ(four->step_for(3000), 123);
    EXPECT_EQ(one->step_for(3000), 22);
    scene->add(three);
    // Counting down uses a negative step of the same size as for 3000. From 10000, 81 steps leave
    // 37, and the last one stops at 0 instead of going below.
    three->set_new_number3("0");
    EXPECT_EQ(three->step(), -123);
    EXPECT_EQ(count(*three).back(), "0");
}

TEST_F(Rewards, RollingNumbersCutShortAndClampBadValues) {
    Listener listener;
    auto label = FlashNumberLabel::create_with_atlas(kDigits, "100", 0, 0.01f);
    label->set_delegate(&listener);
    scene->add(label);
    label->set_new_number("300");
    frames(2);
    // A new value mid-count first lands on the old target.
    label->set_new_number("-7");
    // The second call ends the running count at 300, with its "stopped", before it announces the
    // new one. The label then counts down from 300 to 0, because -7 is raised to 0.
    EXPECT_THAT(listener.heard, ElementsAre("will", "stopped", "will"));
    EXPECT_EQ(label->cur_number(), 300);
    EXPECT_EQ(label->target_number(), 0);
    EXPECT_EQ(count(*label).back(), "0");
    // The label stands at 0 by now, and text that is no number starts no count.
    label->set_new_number("abc");
    EXPECT_FALSE(label->is_counting());

    // Near the end of an int the last step would run past it; a longer text reads as the largest value.
    const struct {
        const char* from;
        const char* to;
        const char* lands;
    } near_the_end[] = {{"2147483600", "2147483647", "2147483647"}, {"2147483000", "99999999999", "2147483647"}};
    for (const auto& c : near_the_end) {
        SCOPED_TRACE(c.to);
        auto big = FlashNumberLabel::create_with_atlas(kDigits, c.from, 0, 0.01f);
        scene->add(big);
        // The two counts have 47 and 647 to go. The target 99999999999 does not fit an int and is
        // taken as 2147483647.
        big->set_new_number(c.to);
        EXPECT_EQ(count(*big).back(), c.lands);
    }

    // Creation can fail on the picture alone, since the other arguments are valid, so a caller has
    // to check for null.
    EXPECT_EQ(FlashNumberLabel::create_with_atlas("res/pic/none.png", "1", 0, 0.01f), nullptr);
}

TEST_F(Rewards, FlightsSwingAwayFromWhereTheyHead) {
    Node* up = scene->add_at(Node::create(), {100, 100});
    up->run(SpecialManager::fly_action({100, 100}, {100, 500}, 1));
    Node* right = scene->add_at(Node::create(), {100, 100});
    right->run(SpecialManager::fly_action({100, 100}, {500, 100}, 1));
    pass(0.2f);
    // Start and end share x = 100 for the upward flight, so a larger x can come only from the
    // swing. The flight to the right first goes backwards, below its starting x.
    EXPECT_GT(up->x(), 100);
    EXPECT_LT(right->x(), 100);
    pass(0.9f);
    EXPECT_EQ(up->position(), Vec2(100, 500));
    EXPECT_EQ(right->position(), Vec2(500, 100));
}

TEST_F(Rewards, FlyInsArriveOnTimeAndShowTheirAmount) {
    watch(notify::kCoinFlyCompleted);
    watch(notify::kPieceFlyCompleted);
    SpecialManager::Inst()->show_coin_reward(scene, 30, {426, 300}, {700, 1080}, 1);
    EXPECT_THAT(scene->children(), testing::SizeIs(2));  // The icon and its amount.
    EXPECT_EQ(scene->children().back()->shown_text(), "30");
    pass(0.5f);
    // The coin and its amount are still flying after half a second, so the lone piece icon makes
    // three children.
    SpecialManager::Inst()->show_piece_reward(scene, 0, {426, 300}, {-58, 1080}, 1);
    EXPECT_THAT(scene->children(), testing::SizeIs(3));  // No amount for nothing.
    pass(0.95f);
    // The coin has now been flying for 1.45 seconds and the piece for 0.95, which separates the
    // two arrivals.
    EXPECT_THAT(happened(), ElementsAre(notify::kCoinFlyCompleted));
    pass(0.5f);
    EXPECT_THAT(happened(), ElementsAre(notify::kPieceFlyCompleted));
}

TEST_F(Rewards, FlowersOpenAtFourCorners) {
    SpecialManager::Inst()->showFlowerAt(scene, {100, 100}, 5);
    std::vector<std::tuple<Vec2, bool, int>> flowers;
    for (const auto& child : scene->children()) {
        flowers.emplace_back(child->position(), dynamic_cast<Sprite*>(child.get())->is_flipped_x(), child->z());
    }
    // The flowers stand 50 to each side of the point and 20 above and below it: 100 - 50 = 50 and
    // 100 + 20 = 120 for the first. The right-hand pair is mirrored, and all take the given depth.
    EXPECT_THAT(flowers, ElementsAre(std::tuple(Vec2(50, 120), false, 5), std::tuple(Vec2(150, 120), true, 5),
                                     std::tuple(Vec2(50, 80), false, 5), std::tuple(Vec2(150, 80), true, 5)));
    pass(0.8f);
    EXPECT_TRUE(scene->children().empty());
    // An unknown name yields an animation without frames, not a failure.
    EXPECT_TRUE(SpecialManager::Inst()->animationByName("none").frames.empty());
    EXPECT_EQ(SpecialManager::Inst()->animationByName("spot").frames.size(), 40u);
}

TEST_F(Rewards, RewardPanelClosesOnAnOutsideTapOnceReadyAndFliesItsCoins) {
    watch(notify::kNeedCoinFly);
    watch(notify::kRewardpanelRemoved);
    RewardPanel::show(scene, "coin", 500);
    // The panel is expected as the scene's last child; the cast gives null if something else was
    // added after it.
    auto* panel = dynamic_cast<RewardPanel*>(scene->children().back().get());
    ASSERT_NE(panel, nullptr);
    const Vec2 outside{20, 20};
    pass(0.5f);
    EXPECT_EQ(panel->panel_picture()->position(), DisplayManager::Inst()->center());
    EXPECT_NE(find_text(panel, "500 金幣"), nullptr);
    // Half a second after showing is too early: this outside tap is ignored, while the same tap at
    // 0.9 seconds closes the panel.
    tap(outside);
    pass(0.4f);
    tap(DisplayManager::Inst()->center());  // On the panel: never.
    EXPECT_THAT(happened(), IsEmpty());
    tap(outside);
    // The coin request goes out before the removal notice, so payloads[0] belongs to the coins and
    // carries the amount and the panel's centre as text.
    EXPECT_THAT(happened(), ElementsAre(notify::kNeedCoinFly, notify::kRewardpanelRemoved));
    EXPECT_EQ(payloads[0]["num"].as_int(), 500);
    EXPECT_EQ(point_from_text(payloads[0]["from"].as_string()), DisplayManager::Inst()->center());
    EXPECT_THAT(heard(), testing::Contains(kBackSound));
    EXPECT_FALSE(holds(scene, panel));
}

TEST_F(Rewards, MysteryFormAndUnknownClothesCloseWithoutFlying) {
    watch(notify::kNeedCoinFly);
    watch(notify::kNeedGoldFly);
    watch(notify::kRewardpanelRemoved);
    auto mystery = RewardPanel::createWithMystery();
    // The unlock line is written in the plain label colour; the blue belongs to the amounts and names.
    const Node* unlock = find_text(mystery.get(), "解鎖 －“事件”");
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->color(), kWhite);
    // The temporary panel lives until the end of this statement, long enough for its label's
    // colour to be read.
    EXPECT_EQ(find_text(RewardPanel::createWithReward("coin", 5).get(), "5 金幣")->color(), (Color{107, 143, 190}));
    scene->add(mystery);
    pass(1);
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre(notify::kRewardpanelRemoved));

    // No clothes are known under this number: the panel still opens, without an empty name label,
    // and closes with the removal notice alone.
    RewardPanel::show(scene, "clothes", 99999);
    auto* clothes = dynamic_cast<RewardPanel*>(scene->children().back().get());
    EXPECT_EQ(find_text(clothes, ""), nullptr);
    EXPECT_EQ(clothes->panel_picture()->children().size(), 5u);  // Light, sparkles, title, plate and icon.
    EXPECT_EQ(RewardPanel::createWithReward("energy", 5)->panel_picture()->children().size(), 3u);
    pass(1);
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre(notify::kRewardpanelRemoved));
}

}  // namespace
}  // namespace vardel
