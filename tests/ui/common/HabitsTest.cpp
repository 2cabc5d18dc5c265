// What all screens share: picture buttons, the back key, pop-ups and the typewriter.
#include "UiFixture.h"
#include "core/DisplayManager.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PopupLayer.h"
#include "ui/common/Typewriter.h"

namespace vardel {
namespace {

// A pop-up with a 200 by 200 panel that logs its closing. The log must be set before it can close,
// as popup() does.
struct Popup : PopupLayer {
    Texts* events = nullptr;
    Popup() {
        auto panel = ColorLayer::create(kWhite, {200, 200});
        // Tests tap (426, 568), which is 326 + 100 and 468 + 100, as inside the panel, and (100,
        // 100) as outside it.
        set_panel(add_at(panel, {326, 468}));
    }
    void close() override {
        // Logged first, since the base takes the pop-up out of the scene, which may end its life.
        events->push_back("closed");
        PopupLayer::close();
    }
};

class Habits : public UiTest {
protected:
    Popup* popup() {
        auto* shown = scene->add(make<Popup>());
        shown->events = &events;
        return shown;
    }
};

TEST_F(Habits, PictureButtonGrowsWhilePressedAndSounds) {
    auto* button =
        scene->add_at(PictureButton::create(
                          "res/pic/common/btn_confirm.png", [this] { events.push_back("tap"); }, TapSound::Confirm),
                      {426, 568});
    EXPECT_FLOAT_EQ(button->pressed_look()->scale(), DisplayManager::btn_scale());
    EXPECT_EQ(button->size(), Size(180, 70));
    tap({426, 568});
    EXPECT_THAT(heard(), ElementsAre(kConfirmSound));
    EXPECT_THAT(happened(), ElementsAre("tap"));
}

TEST_F(Habits, PictureButtonTakesALookOfItsOwn) {
    auto* button = scene->add_at(
        PictureButton::create("res/pic/common/btn_confirm.png", [this] { events.push_back("tap"); }, TapSound::None,
                              {.pressed_scale = 1.02f, .mirrored = true, .grey_when_disabled = true}),
        {426, 568});
    EXPECT_FLOAT_EQ(button->pressed_look()->scale(), 1.02f);
    // Both looks have to be mirrored, or the picture would turn round when pressed.
    for (Node* look : {button->normal_look(), button->pressed_look()}) {
        EXPECT_TRUE(static_cast<Sprite*>(look)->is_flipped_x());
    }
    tap({426, 568});
    EXPECT_THAT(heard(), ElementsAre());
    EXPECT_THAT(happened(), ElementsAre("tap"));
    button->set_enabled(false);
    EXPECT_FALSE(button->normal_look()->is_visible()) << "the grey copy stands in for it";
}

TEST_F(Habits, PopupClosesOnAnOutsideTapAtOnceUnlessItWaits) {
    button_at({100, 100}, "below");
    auto* shown = popup();
    frames(1);
    tap({426, 568});  // On the panel: never closes.
    EXPECT_THAT(happened(), IsEmpty());
    tap({100, 100});
    EXPECT_THAT(happened(), ElementsAre("closed")) << "the touch is kept from the button below";
    EXPECT_FALSE(holds(scene, shown));

    // The wait runs out between about 0.75 and 0.8 seconds: taps at the start and at 0.75 are
    // swallowed without closing, and the outside tap after a further 0.05 closes. A tap on the
    // panel in between still does nothing.
    struct Waiting : Popup {
        Waiting() { set_outside_tap_waits(true); }
    };
    auto* waiting = scene->add(make<Waiting>());
    waiting->events = &events;
    frames(1);
    tap({100, 100});
    pass(0.75f);
    tap({100, 100});
    EXPECT_THAT(happened(), IsEmpty());
    pass(0.05f);
    tap({426, 568});
    EXPECT_THAT(happened(), IsEmpty());
    tap({100, 100});
    EXPECT_THAT(happened(), ElementsAre("closed"));
    EXPECT_FALSE(holds(scene, waiting));
}

TEST_F(Habits, BackKeyArmsLateAndActsOnTheFirstPressOnly) {
    auto* shown = popup();
    frames(1);
    // This press comes a frame after opening, before the key is armed, and is dropped; 0.8 seconds
    // later it is armed.
    stage().press_back();
    EXPECT_THAT(happened(), IsEmpty());
    pass(0.8f);
    EXPECT_TRUE(shown->is_back_armed());

    // Each press is logged with the count it made: 1, then 2 before the reset, then 1 again.
    BackKey key;
    EXPECT_TRUE(key.press());
    EXPECT_EQ(key.counted(), 1);
    EXPECT_FALSE(key.press());
    EXPECT_EQ(key.counted(), 2);
    EXPECT_TRUE(key.press());
    EXPECT_EQ(key.counted(), 1);

    shown->set_tag(1);
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre("closed"));
}

TEST_F(Habits, BackKeyOfAnOpeningPopupNeverReachesTheScreenBelow) {
    struct Screen : Layer {
        Texts* events = nullptr;
        void on_back() override { events->push_back("screen back"); }
    };
    auto* screen = scene->add(make<Screen>());
    screen->events = &events;
    // The screen is armed from the start, so an empty log means that the pop-up took the key and
    // not that the screen was deaf to it.
    screen->set_back_armed(true);
    auto* shown = popup();
    frames(1);
    stage().press_back();
    pass(0.5f);
    stage().press_back();
    EXPECT_THAT(happened(), IsEmpty());

    // Once the pop-up has gone, the screen has the key again.
    pass(0.3f);
    // 0.5 + 0.3 seconds reach the 0.8 after which the pop-up's key is armed, so this press closes
    // it.
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre("closed"));
    EXPECT_FALSE(holds(scene, shown));
    stage().press_back();
    EXPECT_THAT(happened(), ElementsAre("screen back"));
}

// Each step shows one more character, however many bytes it has: "a中b" is five bytes and three
// steps, and an empty text takes none. The broken text before b is split into two literals because
// a hex escape takes in every hex digit that follows, and b is one.
TEST_F(Habits, TypewriterStepsByWholeCharacters) {
    const struct {
        std::string text;
        Texts steps;
    } cases[] = {
        {"a中b", {"a", "a中", "a中b"}},
        {"😀é", {"😀", "😀é"}},
        // A lone lead byte of a three-byte character must not swallow what follows it, nor read past the end.
        {"\xe4"
         "b",
         {"\xe4",
          "\xe4"
          "b"}},
        {"x\xe4", {"x", "x\xe4"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Typewriter writer(c.text);
        Texts steps;
        while (writer.step()) steps.emplace_back(writer.shown());
        EXPECT_EQ(steps, c.steps);
        EXPECT_TRUE(writer.finished());
    }
}

TEST_F(Habits, TypingIntoALabelEndsOnceAndCanBeFinished) {
    auto* label = scene->add(Label::create("", {DisplayManager::fangzhengFont(), 20}));
    int done = 0;
    Typewriter::type_into(*label, "你好嗎", 0.1f, [&] { ++done; });
    EXPECT_TRUE(Typewriter::is_typing(*label));
    // At 0.1 seconds a character, 0.22 seconds show two of the three.
    pass(0.22f);
    EXPECT_EQ(label->text(), "你好");
    pass(0.5f);
    EXPECT_EQ(label->text(), "你好嗎");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Typewriter::is_typing(*label));

    Typewriter::type_into(*label, "再見了", 0.1f, [&] { ++done; });
    pass(0.12f);
    // Shows the rest at once, 0.12 seconds in. The second that follows must not report the same
    // text twice: done goes from 1 to 2, not 3.
    Typewriter::finish_typing(*label);
    EXPECT_EQ(label->text(), "再見了");
    pass(1);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace vardel
