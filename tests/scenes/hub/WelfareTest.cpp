// The daily-welfare tab: its rows' plates and its touches.
#include <functional>

#include "HubFixture.h"
#include "core/Notifications.h"
#include "data/AchievementComp.h"
#include "data/WelfareComp.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "scenes/hub/identity/IdentityPanel.h"
#include "scenes/hub/welfare/AchievementCell.h"
#include "scenes/hub/welfare/DailyWelfareLayer.h"
#include "scenes/hub/welfare/WelfareCell.h"

namespace vardel {
namespace {

// Feeds hand-written JSON through the welfare data classes, the cells and layers built from them,
// and server replies, then checks what is drawn, logged, sent or announced. Tests that expect a
// reward flight first watch the notification and then read what was recorded. Values of the wrong
// kind and out-of-range progress are covered beside the ordinary ones.
class Welfare : public HubTest {
protected:
    static WelfareItem task(const std::string& type) {
        WelfareItem item;
        // Doubled braces are format escapes, so only the type varies: "coin" yields an object
        // holding "type": "coin" and "num": 30.
        item.config(*JsonValue::parse(fmt::format(
            R"({{"id": "7", "name": "逛街", "status": 1, "progress": 2, "goal": 2, "type": "{}", "num": 30}})", type)));
        return item;
    }
};

TEST_F(Welfare, ARowOfAnotherKindAsksForThePlateOfItsTypeAndFliesNothing) {
    Texts missing;
    // The sink goes in before the cell exists, so a picture missed at any step up to the reward
    // action is caught. It holds a reference to the local list and is therefore taken out again
    // before the test ends.
    set_log_sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::MissingResource) missing.emplace_back(line);
    });
    // All four flights are watched, so the empty result below rules out a fallback to another kind
    // as well.
    for (const char* kind : {"NEED_COIN_FLY", "NEED_GOLD_FLY", "NEED_ENERGY_FLY", "NEED_PIECE_FLY"}) watch(kind);

    auto odd = WelfareCell::create("pic/welfare/welfare_plane.png");
    odd->configWithWelfareItem(0, task("ticket"), 470, 110);
    scene->add(odd);
    odd->showRewardAction(task("ticket"));
    set_log_sink({});
    EXPECT_THAT(missing, ElementsAre(testing::HasSubstr("pic/welfare/welfare_reward_plate_ticket.png")));
    EXPECT_THAT(happened(), IsEmpty());

    // A row whose kind is not a text, as in a damaged reply, asks for no plate at all.
    missing.clear();
    set_log_sink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::MissingResource) missing.emplace_back(line);
    });
    auto none = WelfareCell::create("pic/welfare/welfare_plane.png");
    none->configWithWelfareItem(0, task(""), 470, 110);
    scene->add(none);
    set_log_sink({});
    EXPECT_THAT(missing, IsEmpty());

    // A known kind flies from its plate.
    auto coins = WelfareCell::create("pic/welfare/welfare_plane.png");
    coins->configWithWelfareItem(0, task("coin"), 470, 110);
    scene->add(coins);
    coins->showRewardAction(task("coin"));
    EXPECT_THAT(happened(), ElementsAre("NEED_COIN_FLY"));
}

TEST_F(Welfare, AnOpenAchievementsStarStandsAtItsShareOfTheGoalEvenPastIt) {
    // One progress of 30 serves every case: 30/60 puts the star at half the bar, 30/20 at one and
    // a half widths with no clamping, and a goal of 0 must give 0 instead of a division by zero.
    store().getAchievement()->update_user_accumulated(*JsonValue::parse(R"({"1": 30})"));
    const struct {
        int goal;
        float at;
    } cases[] = {{60, 0.5f}, {20, 1.5f}, {0, 0.f}};
    for (const auto& [goal, at] : cases) {
        AchievementItem stage;
        stage.config(*JsonValue::parse(fmt::format("[101, {}, 5]", goal)));
        auto row = AchievementCell::create("pic/welfare/welfare_plane2.png");
        row->configWithAchievementItem(0, stage, 470, 110);
        EXPECT_FLOAT_EQ(row->star()->position().x, at * row->bar()->width()) << goal;
    }
}

// A takeable pack shines between its two pictures, the second cut to the first's size.
TEST_F(Welfare, ATakeablePacksSecondFrameIsCutToItsFirstPicturesSize) {
    ResourceOverlay overlay;
    // Puts the mask picture under the second frame's name so that the two frames differ in size.
    // With equal sizes the final check would pass even without any cutting.
    overlay.copy("pic/welfare/welfare_mask.png", "pic/building/progress/pack_0_taken.png");
    // Only the first pack has status 1, which makes it the takeable one.
    store().getWelfare()->update_statis(*JsonValue::parse(
        R"({"total_progress": 0, "1": {"id": "1", "goal": 10, "status": 1, "type": "coin", "num": 5},
            "2": {"id": "2", "goal": 20, "status": 0, "type": "coin", "num": 5},
            "3": {"id": "3", "goal": 30, "status": 0, "type": "coin", "num": 5}})"));
    const Size open = pictures().picture("pic/building/progress/pack_0.png").size;
    ASSERT_GT(pictures().picture("pic/building/progress/pack_0_taken.png").size.width, open.width);
    auto* daily = scene->add(DailyWelfareLayer::create());
    const Sprite* pack = nullptr;
    // A std::function because the lambda calls itself by name. The walk doesn't stop at a match,
    // so the last one found is kept.
    const std::function<void(const Node&)> find = [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->shown_picture() == "pic/building/progress/pack_0.png") pack = sprite;
        for (const auto& child : node.children()) find(*child);
    };
    find(*daily);
    ASSERT_NE(pack, nullptr);
    // Half a second is enough for the animation to have moved on to the second picture.
    pass(0.5f);
    EXPECT_EQ(pack->shown_picture(), "pic/building/progress/pack_0_taken.png");
    EXPECT_EQ(pack->frame().rect.size(), open);
}

TEST_F(Welfare, TheDailyLayerClaimsEveryTouchAndSwallowsNone) {
    auto* daily = scene->add(DailyWelfareLayer::create());
    frames(1);
    const Touch touch{{5, 5}, {5, 5}, {5, 5}};
    EXPECT_TRUE(daily->on_touch_began(touch));
    // Hiding the layer must not change its answer to a touch.
    daily->set_visible(false);
    EXPECT_TRUE(daily->on_touch_began(touch));
    EXPECT_FALSE(daily->swallows_touches());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Welfare, TheIdentityRewardReadsItsKindOnlyAsATextAndItsAmountOnlyAsANumber) {
    // A numeric type starts no flight, while an amount sent as text still flies, but with 0.
    const struct {
        const char* reward;
        bool flies;
        int num;
    } cases[] = {
        {R"({"type": "diam", "num": 30})", true, 30},
        {R"({"type": "diam", "num": "30"})", true, 0},
        {R"({"type": 1, "num": 30})", false, 0},
    };
    watch(notify::kNeedGoldFly);
    for (const auto& each : cases) {
        // Each case starts with an empty scene and no payloads, so the count below belongs to this
        // case's panel alone.
        scene->remove_children();
        payloads.clear();
        scene->add(IdentityPanel::create());
        frames(1);
        reply(327, fmt::format(R"({{"reward": {}}})", each.reward));
        // Must be an ASSERT: back() on an empty list would be undefined.
        ASSERT_EQ(payloads.size(), each.flies ? 1u : 0u) << each.reward;
        if (each.flies) {
            EXPECT_EQ(payloads.back()["num"].as_int(), each.num) << each.reward;
        }
    }
}

}  // namespace
}  // namespace vardel
