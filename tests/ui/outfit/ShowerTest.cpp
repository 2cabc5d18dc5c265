/*
 * Drives the mannequin through simulated time and watches its position, its eye pictures and the
 * notification of its arrival. ShowerView makes a Shower, which dresses itself, slides in from the
 * left, announces that it has arrived and then begins to blink. Some tests skip the view and call
 * ondress() and then blink() on a Shower directly; the clothes come first, since they supply the
 * make-up sprite and its picture number. Time moves only when a test ticks the stage.
 */
#include "ui/outfit/ShowerView.h"

#include "core/Notifications.h"
#include "ui/outfit/FigureFixture.h"

namespace vardel {
namespace {

using testing::ContainsRegex;

class ShowerTest : public FigureTest {
protected:
    // Ticks in steps of 0.05 seconds, so that short blink frames and the end of the slide are not
    // jumped over in one large step.
    static void pass(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) stage().tick(0.05f);
    }
    /// The pictures that a sprite shows over `seconds`, joined.
    static std::string shown_over(Sprite* sprite, float seconds) {
        std::string shown;
        // The picture is read before each tick, so the one on show at the start is included. A
        // name is added when it differs from the last, so a picture held for many ticks appears
        // once.
        for (float t = 0; t < seconds; t += 0.05f, stage().tick(0.05f)) {
            const std::string picture = sprite->shown_picture();
            const std::string name = picture.substr(picture.rfind('/') + 1) + " ";
            if (!shown.ends_with(name)) shown += name;
        }
        return shown;
    }
    static OutfitDictionary with_makeup(int id) {
        OutfitDictionary suit = outfit::bare();
        suit.set(9, id);
        return suit;
    }
};

TEST_F(ShowerTest, ABareMannequinStandsOnItsShadowAndBlinksWithTheBareFaceOnceItHasArrived) {
    Owner watcher;
    int finished = 0;
    watcher.observe(notify::kChangeShowerFinished, [&] { ++finished; });
    auto view = ShowerView::create();
    scene->add(view);
    view->change_shower(outfit::bare());
    Shower* shower = view->shower();
    ASSERT_NE(shower, nullptr);
    // The slide starts 500 points to the left and ends at the origin.
    EXPECT_EQ(shower->position(), Vec2(-500, 0));
    EXPECT_EQ(shower->children().front()->shown_picture(), "pic/house/house_shadow.png");
    // One shadow, the two pictures of body and face, and the 19 clothes sprites of a bare outfit.
    EXPECT_EQ(shower->children().size(), 1 + 2 + 19);
    EXPECT_EQ(shower->makeup_number(), 90000);
    EXPECT_EQ(shower->makeup()->tag(), 38);

    // After about a quarter of a second the mannequin is still on its way and its eyes stay open;
    // a tenth more and it has arrived. The blink frames are looked for after that.
    EXPECT_EQ(shown_over(shower->makeup(), 0.25f), "90000.png ");
    EXPECT_EQ(finished, 0);
    pass(0.1f);
    EXPECT_EQ(shower->position(), Vec2(0, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(shown_over(shower->makeup(), 0.5f), ContainsRegex("90000_1.png 90000_2.png .*90000.png"));
    // The player's own figure is not touched.
    EXPECT_EQ(DisplayManager::Inst()->getCurZRId(), 1);
}

TEST_F(ShowerTest, TheBlinkUsesTheMakeupsPictureNumberAndItsSlowFrames) {
    auto shower = Shower::create();
    figure->add(shower);
    shower->ondress(with_makeup(91001));
    EXPECT_EQ(shower->makeup_number(), 90006);
    shower->blink();
    EXPECT_THAT(shown_over(shower->makeup(), 0.6f), ContainsRegex("90006_1.png 90006_2.png 90006_3.png"));
    // The animation begins with the open eyes, the make-up picture without a suffix, and the
    // numbered frames follow.
    EXPECT_EQ(shower->getBlinkAnim().frames.front().name, "pic/clothesScene/clothes/9zhuangrong/90006.png");

    // A make-up that draws nothing leaves the bare face's number, and no eyes to blink.
    auto plain = Shower::create();
    // Garment 91002 has an empty layer, so there is no make-up sprite. blink() must cope with that
    // and leave its animation empty.
    figure->add(plain);
    plain->ondress(with_makeup(91002));
    EXPECT_EQ(plain->makeup_number(), 90000);
    EXPECT_EQ(plain->makeup(), nullptr);
    plain->blink();
    EXPECT_TRUE(plain->getBlinkAnim().frames.empty());
}

TEST_F(ShowerTest, EachBlinkFrameIsTheCornerOfItsPictureOfTheFigureSizeAtMost) {
    // Make-up 90011 is drawn smaller than the figure, 450 by 568: a frame must not reach past its picture.
    std::string folder = testing::TempDir() + "smallXXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::string png = "\x89PNG" + std::string(20, '\0');
    // The same two size fields as in the fixture's pictures: 0x01C2 is 450 and 0x0238 is 568.
    png[18] = 0x01, png[19] = static_cast<char>(0xC2), png[22] = 0x02, png[23] = 0x38;
    for (const char* frame : {"", "_1", "_2"}) {
        const auto file = std::filesystem::path(folder) /
                          (std::string("pic/clothesScene/clothes/9zhuangrong/90011") + frame + ".png");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << png;
    }
    files().add_search_folder(folder);

    const Animation small = DisplayManager::blink_animation(90011);
    ASSERT_FALSE(small.frames.empty());
    for (const Frame& frame : small.frames) {
        // `rect` is the piece cut from the picture and `size` the size of the frame. Both must
        // stop at 450 by 568, although the figure measures 900 by 1136.
        EXPECT_EQ(frame.rect.size(), Size(450, 568)) << frame.name;
        EXPECT_EQ(frame.size, Size(450, 568)) << frame.name;
    }
    // A picture of the figure's size is taken whole.
    for (const Frame& frame : DisplayManager::blink_animation(90000).frames) {
        EXPECT_EQ(frame.rect, Rect(0, 0, 900, 1136)) << frame.name;
    }
}

TEST_F(ShowerTest, OnlyTheLastOfTwoQuickChangesArrivesAndBlinks) {
    Owner watcher;
    int finished = 0;
    watcher.observe(notify::kChangeShowerFinished, [&] { ++finished; });
    auto view = ShowerView::create();
    scene->add(view);
    view->change_shower(with_makeup(91001));
    // A weak pointer, so the test does not keep the first mannequin alive. The check below accepts
    // either end for it: destroyed, or merely taken off the view.
    Weak<Shower> first = view->shower();
    // A tenth of a second is less than the slide takes, so the second change comes while the first
    // mannequin is still moving.
    pass(0.1f);
    view->change_shower(outfit::bare());
    EXPECT_EQ(first.get() == nullptr || first->parent() == nullptr, true);
    pass(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(view->children().size(), 1);
    // The next blink is already scheduled, which shows that the mannequin that stayed has begun
    // blinking.
    EXPECT_TRUE(view->shower()->is_pending(&Shower::blink));
}

TEST_F(ShowerTest, AMannequinOffTheStageStopsBlinkingByItself) {
    auto shower = Shower::create();
    figure->add(shower);
    shower->ondress(outfit::bare());
    shower->blink();
    ASSERT_TRUE(shower->is_pending(&Shower::blink));
    // The local reference keeps the mannequin alive off the stage. Detaching cancels the scheduled
    // blink, and adding it again does not bring the blink back, as the seven seconds below show.
    shower->detach();
    EXPECT_FALSE(shower->is_pending(&Shower::blink));
    figure->add(shower);
    pass(7);
    EXPECT_FALSE(shower->makeup()->has_actions());
}

}  // namespace
}  // namespace vardel
