#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/PlayerComp.h"
#include "data/StoryComp.h"
#include "scenes/story/VipQingjingScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

// The sample tree holds six paid chapters: two packs.
class PaidSelectTest : public UiTest {
protected:
    void open(const char* states, int energy = 100, int level = 2) {
        DataManager::Inst()->getStory()->replace_story2_user(*JsonValue::parse(states));
        DataManager::Inst()->getPlayer()->energy = energy;
        DataManager::Inst()->getPlayer()->phase = level;
        select = scene->add(VipQingjingScene::create());
        frames(2);
    }
    bool asks() const {
        for (const auto& node : stage().running_scene()->children()) {
            if (dynamic_cast<OVMessageBox*>(node.get())) return true;
        }
        return false;
    }
    VipQingjingScene* select = nullptr;
};

TEST_F(PaidSelectTest, AChapterAfterAPassedOneNeedsNineEnergy) {
    open(R"({"0": -1, "1": 1, "2": 1})", 8);
    select->startCallBack(1);
    EXPECT_TRUE(asks());
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    DataManager::Inst()->getPlayer()->energy = 9;
    select->startCallBack(1);
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    Loading2::Inst()->remove();
}

TEST_F(PaidSelectTest, AChapterAfterABoughtButUnpassedOneIsRefused) {
    open(R"({"0": 1, "1": 1, "2": 1})");
    select->startCallBack(1);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
    EXPECT_FALSE(asks());
    EXPECT_TRUE(find_text(stage().running_scene(), "前面章節,沒通關."));
}

// The compensation reply narrows the row to the packs bought, and leaves a start that is on its way alone.
TEST_F(PaidSelectTest, TheCompensationReplyShowsWholePacksAndKeepsAPendingStart) {
    open(R"({"0": -1, "1": 0})", 100);
    select->startCallBack(2);
    ASSERT_EQ(select->chosen_chapter(), 2);
    post(reply_name(113));
    EXPECT_EQ(select->chosen_chapter(), 2);
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    // Pack 0 is owned and pack 1 is the last one: all six show.
    EXPECT_EQ(select->visible_count(), 6);

    // A start that the server refused is over: the next compensation reply starts afresh.
    Loading2::Inst()->remove();
    post(reply_name(113));
    EXPECT_EQ(select->chosen_chapter(), 0);
}

TEST_F(PaidSelectTest, WithNothingBoughtOnlyTheFirstChapterShows) {
    open("{}");
    post(reply_name(113));
    EXPECT_EQ(select->visible_count(), 1);
    EXPECT_EQ(select->chosen_chapter(), 0);
    select->rightCallBack();
    EXPECT_TRUE(select->at_last_card());
}

}  // namespace
}  // namespace vardel
