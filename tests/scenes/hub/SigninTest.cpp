// The daily sign-in box and the day-browsing calendar.
#include <filesystem>
#include <fstream>

#include "HubFixture.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "scenes/hub/signin/DailySigninRewardPanel.h"
#include "scenes/hub/signin/NewSignin7Panel.h"

namespace vardel {
namespace {

class DailyBox : public HubTest {
protected:
    DailySigninRewardPanel* open_and_take(std::string_view reward) {
        auto* box = scene->add(DailySigninRewardPanel::create());
        pass(1);
        tap(DisplayManager::Inst()->center());
        EXPECT_THAT(sent_cids(), ElementsAre("323"));
        reply(323, fmt::format(R"({{"reward": {}}})", reward));
        pass(3);
        return box;
    }
};

TEST_F(DailyBox, ARewardOfAnotherTypeLandsOnNothingAndOnlyTheBackKeyCloses) {
    watch(notify::kDailysigninPanelExit);
    auto* box = open_and_take(R"({"type": "gold", "num": 5})");
    tap({20, 20});
    EXPECT_TRUE(holds(scene, box));
    EXPECT_THAT(happened(), IsEmpty());
    stage().press_back();
    EXPECT_FALSE(holds(scene, box));
    EXPECT_THAT(happened(), ElementsAre(notify::kDailysigninPanelExit));
}

TEST_F(DailyBox, ALandedRewardClosesOnAnyTapAndFliesIn) {
    watch(notify::kDailysigninPanelExit);
    watch(notify::kNeedGoldFly);
    auto* box = open_and_take(R"({"type": "diam", "num": 20})");
    tap({20, 20});
    EXPECT_FALSE(holds(scene, box));
    EXPECT_THAT(happened(), ElementsAre(notify::kDailysigninPanelExit, notify::kNeedGoldFly));
    EXPECT_EQ(payloads.back()["num"].as_int(), 20);
}

TEST_F(DailyBox, TheRewardReplyReadsItsKindOnlyAsATextAndItsAmountOnlyAsANumber) {
    const struct {
        const char* reward;
        bool flies;
        int num;
    } cases[] = {
        {R"({"type": "coin", "num": 25})", true, 25},
        {R"({"type": "coin", "num": "25"})", true, 0},
        {R"({"type": 1, "num": 25})", false, 0},
    };
    watch(notify::kNeedCoinFly);
    for (const auto& each : cases) {
        scene->remove_children();
        payloads.clear();
        open_and_take(each.reward);
        stage().press_back();
        ASSERT_EQ(payloads.size(), each.flies ? 1u : 0u) << each.reward;
        if (each.flies) {
            EXPECT_EQ(payloads.back()["num"].as_int(), each.num) << each.reward;
        }
        happened();
    }
}

class DayBrowsing : public HubTest {};

TEST_F(DayBrowsing, WithNoDaysInTheTemplateATakenTodayShowsNoHintNumber) {
    NewSigninComp& calendar = *DataManager::Inst()->getNewSignin();
    calendar.init_newsignin7_template(*JsonValue::parse("{}"));
    calendar.update_newsignin7_info(*JsonValue::parse(R"({"1": 2})"));
    auto* panel = scene->add(NewSignin7Panel::create());
    pass(1);
    EXPECT_TRUE(find_text(panel, "第1天"));
    // The browsed day is capped at the number of days, here none, which has no days-left number.
    EXPECT_FALSE(find_text(panel, "1"));
    EXPECT_FALSE(find_text(panel, "0"));
}

/// How many nodes below `node` show the picture.
int count_pictures(const Node& node, const std::string& picture) {
    int count = node.shown_picture() == picture ? 1 : 0;
    for (const auto& child : node.children()) count += count_pictures(*child, picture);
    return count;
}

TEST_F(DayBrowsing, AClothesIconThatDoesNotLoadShowsTheUnknownIcon) {
    std::string folder = testing::TempDir() + "iconsXXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directories(folder + "/pic/clothesScene/icon/3shangyi");
    std::ofstream(folder + "/pic/clothesScene/icon/3shangyi/icon39998.png") << "no picture";
    files().add_search_folder(folder);

    NewSigninComp& calendar = *DataManager::Inst()->getNewSignin();
    calendar.init_newsignin7_template(*JsonValue::parse(R"({"1": {"type": "clothes", "rewards": [39998, 39999]}})"));
    calendar.update_newsignin7_info(*JsonValue::parse(R"({"1": 1})"));
    auto* panel = scene->add(NewSignin7Panel::create());
    pass(1);
    // The first file is there but is no picture; the second is not there.
    EXPECT_EQ(count_pictures(*panel, "pic/unknown.png"), 2);
    files().remove_search_folder(folder);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vardel
