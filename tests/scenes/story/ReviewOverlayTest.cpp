/*
 * Checks the overlays that page through the recorded dialogue: how many pages they hold, and how
 * each one closes. The pages come from the array in DataManager, which must be set before the
 * overlay is created, plus the text handed to the create call.
 */
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "scenes/story/LabelColorLayer.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

using ReviewOverlayTest = UiTest;

TEST_F(ReviewOverlayTest, AnEmptyLogShowsTheBoxWithTheRightArrowKeepingThePage) {
    DataManager::Inst()->setStoryLabelArr(Value::array());
    auto* review = scene->add(LabelColorLayer::create_with_index(""));
    EXPECT_EQ(review->getLabelArr().size(), 0);
    review->on_right_button_clicked();
    EXPECT_EQ(review->page_index(), 0);
}

// The task dialogue's overlay also closes on the back key, once it is armed, and with the back sound.
TEST_F(ReviewOverlayTest, TheTaskOverlayClosesOnTheBackKeyAfterAMoment) {
    // One stored page and the text "三" passed below make two pages.
    DataManager::Inst()->setStoryLabelArr(Value::array({"一\n\n二\n\n"}));
    watch(notify::kTaskLabelColorFhCallBack);
    // Watched as well, so that a story notice sent by the task overlay would fail the exact match
    // below.
    watch(notify::kLabelColorFhCallBack);
    auto* review = scene->add(TaskLabelColorLayer::create_with_index("三\n\n"));
    EXPECT_EQ(review->getLabelArr().size(), 2);
    frames(1);
    stage().press_back();
    EXPECT_THAT(happened(), IsEmpty());
    pass(0.8f);
    // Read and thrown away, so that only sounds from the second press are compared.
    heard();
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre(notify::kTaskLabelColorFhCallBack));
    EXPECT_THAT(heard(), ElementsAre("audio/wav/audio_button_back.wav"));
}

TEST_F(ReviewOverlayTest, BothStoryOverlaysCloseSilentlyWithTheSameNotice) {
    watch(notify::kLabelColorFhCallBack);
    for (Ref<ReviewOverlay> review : {Ref<ReviewOverlay>(LabelColorLayer::create_with_index("")),
                                      Ref<ReviewOverlay>(VipLabelColorLayer::create_with_index(""))}) {
        scene->add(review);
        frames(1);
        heard();
        tap({5, 5});
        EXPECT_THAT(happened(), ElementsAre(notify::kLabelColorFhCallBack));
        EXPECT_THAT(heard(), IsEmpty());
        // Taken away so that the next tap meets one overlay only.
        review->remove();
    }
}

}  // namespace
}  // namespace vardel
