#include "core/Notifications.h"
#include "data/DataManager.h"
#include "scenes/story/QingjingCoverView.h"
#include "ui/common/UiFixture.h"

namespace vardel {
namespace {

// The window of the row starts at (100, 100); its middle is at x = 358.5.
class CoverFlowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto row = QingjingCoverView::create({100, 100, 517, 210}, {517, 210}, 517, 0.25f);
        for (int i = 0; i < 6; ++i) row->addCard(ColorLayer::create(kWhite, {430, 190}), i, i);
        cover = scene->add_at(row, {100, 100});
        watch(notify::kQingjingUpdataButton);
        watch(notify::kQingjingUpdataMan);
        DataManager::Inst()->setChapterNumber(0);
        DataManager::Inst()->setChapterNumberBool(false);
    }
    void drag_by(float dx) {
        const Vec2 from{dx > 0 ? 110.f : 610.f, 200};
        stage().touch_began(from);
        for (int i = 1; i <= 10; ++i) {
            stage().touch_moved(from + Vec2{dx * i / 10.f, 0});
            frames(1);
        }
        stage().touch_ended(from + Vec2{dx, 0});
        pass(0.5f);
    }
    static int chapter() { return DataManager::Inst()->getChapterNumber(); }
    QingjingCoverView* cover = nullptr;
};

TEST_F(CoverFlowTest, ARowDraggedPastAnEndGlidesBackToItsLastCard) {
    drag_by(490);
    EXPECT_EQ(chapter(), 0);
    EXPECT_FLOAT_EQ(cover->getscrollLayer()->x(), 0);
    EXPECT_THAT(happened(), ElementsAre(notify::kQingjingUpdataButton, notify::kQingjingUpdataMan));

    for (int i = 0; i < 8; ++i) drag_by(-500);
    EXPECT_EQ(chapter(), 5);
    EXPECT_FLOAT_EQ(cover->getscrollLayer()->x(), -5 * 517.f);
}

TEST_F(CoverFlowTest, TheNearerCardIsCentredAndATieGoesToTheFirst) {
    drag_by(-300);
    EXPECT_EQ(chapter(), 1);
    drag_by(258.5f);
    EXPECT_EQ(chapter(), 0);
}

// The glide of a release goes on under an arrow pressed during it, so the arrow's card still ends in the middle.
TEST_F(CoverFlowTest, AnArrowDuringTheGlideStillCentresItsCard) {
    const Vec2 from{610, 200};
    stage().touch_began(from);
    stage().touch_moved(from - Vec2{100, 0});
    frames(1);
    stage().touch_ended(from - Vec2{100, 0});
    frames(3);
    DataManager::Inst()->setChapterNumberBool(true);
    DataManager::Inst()->setChapterNumber(1);
    cover->rightMethods();
    pass(0.5f);
    EXPECT_FLOAT_EQ(cover->getscrollLayer()->x(), -517.f);
    EXPECT_EQ(chapter(), 1);
    EXPECT_FALSE(DataManager::Inst()->getChapterNumberBool());
}

// A touch while the row still glides starts a glide of its own from where the row is, and ends with a card in the
// middle; a drag in that time is reported at its own release, with the arrows redone for the card it brings.
TEST_F(CoverFlowTest, ATouchDuringTheGlideEndsWithItsOwnCardInTheMiddle) {
    const Vec2 from{610, 200};
    const auto release_by = [&](float dx) {
        stage().touch_began(from);
        stage().touch_moved(from + Vec2{dx, 0});
        frames(1);
        stage().touch_ended(from + Vec2{dx, 0});
    };
    release_by(-100);
    frames(3);
    tap({300, 200});
    pass(0.5f);
    EXPECT_FLOAT_EQ(cover->getscrollLayer()->x(), 0);
    EXPECT_EQ(chapter(), 0);

    release_by(-100);
    frames(2);
    happened().clear();
    stage().touch_began(from);
    for (int i = 1; i <= 2; ++i) {
        stage().touch_moved(from - Vec2{i * 250.f, 0});
        frames(1);
    }
    pass(0.5f);
    stage().touch_ended(from - Vec2{500, 0});
    pass(0.5f);
    EXPECT_EQ(chapter(), 1);
    EXPECT_FLOAT_EQ(cover->getscrollLayer()->x(), -517.f);
    EXPECT_THAT(happened(), ElementsAre(notify::kQingjingUpdataButton, notify::kQingjingUpdataMan));
}

// An arrow's chapter stands until a drag moves the row; then the card in the middle counts.
TEST_F(CoverFlowTest, ATapKeepsTheArrowsChapterButADragDoesNot) {
    DataManager::Inst()->setChapterNumberBool(true);
    DataManager::Inst()->setChapterNumber(1);
    cover->rightMethods();
    tap({300, 200});
    pass(0.5f);
    EXPECT_EQ(chapter(), 1);
    EXPECT_THAT(happened(), ElementsAre(notify::kQingjingUpdataMan));

    DataManager::Inst()->setChapterNumberBool(true);
    DataManager::Inst()->setChapterNumber(2);
    cover->rightMethods();
    drag_by(-517);
    EXPECT_EQ(chapter(), 3);
    EXPECT_FALSE(DataManager::Inst()->getChapterNumberBool());
}

TEST_F(CoverFlowTest, ATouchOnTheSelectsButtonsNeverReachesTheRow) {
    cover->belongs_to_menu = [](Vec2 point) { return point.x < 150; };
    tap({120, 200});
    pass(0.5f);
    EXPECT_THAT(happened(), IsEmpty());
}

// Only the card in the window takes a tap: its neighbours lie outside and are clipped away.
TEST_F(CoverFlowTest, ACardOutsideTheWindowTakesNoTouch) {
    auto row = QingjingCoverView::create({100, 400, 517, 210}, {517, 210}, 517, 0.25f);
    for (int i = 0; i < 2; ++i) {
        const std::string name = "card" + std::to_string(i);
        row->addCard(Button::with_looks(ColorLayer::create(kWhite, {430, 190}), {}, {},
                                        [this, name] { events.push_back(name); }),
                     i, i);
    }
    scene->add_at(row, {100, 400});
    happened();
    const Vec2 middle = row->getscrollLayer()->children().front()->to_stage().apply({215, 95});
    const Vec2 beside = middle + Vec2{517 - 175, 0};  // The left part of the next card, right of the window.
    ASSERT_TRUE(row->getscrollLayer()->children().back()->stage_bounds().contains(beside));
    ASSERT_GT(beside.x, 617);
    tap(beside);
    pass(0.5f);
    EXPECT_THAT(happened(), testing::Not(testing::Contains("card1")));
    tap(middle);
    pass(0.5f);
    EXPECT_THAT(happened(), testing::Contains("card0"));
}

}  // namespace
}  // namespace vardel
