// The daily sign-in box.
#include "HubFixture.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "scenes/hub/signin/DailySigninRewardPanel.h"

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

}  // namespace
}  // namespace vardel
