/*
 * Plays the tutorial overlay frame by frame and checks what it shows, posts and sends. A typical
 * test sets the player's step and flags, adds a GuideLayer, lets ticks pass and taps the centre of
 * a rectangle that the overlay itself reports. The fixture supplies the surroundings: notices land
 * in a list, request bodies are kept without an answer, and the test gives the reply or the error
 * by hand. The store, the shell, the HTTP client and the wait overlay are shared by the process,
 * so the fixture sets or clears them around each test.
 */
#include "ui/entry/GuideLayer.h"

#include <fmt/core.h>

#include "core/Json.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Utf8.h"
#include "net/NetManager.h"
#include "net/ReplyDispatcher.h"
#include "ui/common/Loading2.h"
#include "ui/common/UiFixture.h"
#include "ui/common/Waiting.h"

namespace vardel {
namespace {

using testing::Contains;
using testing::HasSubstr;

// happened() can report only the names listed here, besides the taps of test buttons. A notice
// left out, such as kCloseSwallowEnabled, goes unrecorded, so an empty list says nothing about it.
constexpr const char* kGuideNotices[] = {
    notify::kGuideRichangMethods, notify::kTaskTableCallBack,    notify::kGuideRenwukuangCallBack,
    notify::kClothesCallback,     notify::kGuideButtonCallBack,  notify::kGuideStartCallBack,
    notify::kGuideBuyCallBack,    notify::kGuideRemoveAnimation, notify::kGuideIsTxtBar,
    notify::kGuide905status,      notify::kGuidePhoneCallBack,   notify::kGuideQuCallBack,
    notify::kGuide_StartCallBack, notify::kGuideBackCallBack,    notify::kUpdataMoney,
};

class GuideTest : public UiTest {
protected:
    struct WaitingShell : Shell {
        explicit WaitingShell(int& hub) : hub_visits(hub) {}
        // Takes the wait overlay down, which the tests look for after a reply; go_to_hub only
        // counts, so the scene under test stays in place.
        void end_wait() override { Loading2::Inst()->remove(); }
        void go_to_hub() override { ++hub_visits; }
        int& hub_visits;
    };
    /// Keeps every request unanswered; a test answers by hand.
    struct HeldHttp : Http {
        explicit HeldHttp(Texts& into) : bodies(into) {}
        // The callback is dropped, so an answer can't come through the request: tests use
        // reply_905(), error_reply() or http_response_error() instead.
        void post(HttpRequest request, std::function<void(const HttpResponse&)>) override {
            bodies.push_back(request.body);
        }
        Texts& bodies;
    };

    void SetUp() override {
        UiTest::SetUp();
        // Emptied before the login is applied, so each test starts as a player at step 1 whatever
        // ran before.
        DataManager::purge();
        store()->apply_login(
            JsonValue::parse(R"({"sid": "me", "skey": "key", "addr": "http://127.0.0.1:9/game", "main": {"guide": 1}})")
                .value());
        set_shell(std::make_shared<WaitingShell>(hub_visits));
        host().http = std::make_shared<HeldHttp>(bodies);
        for (const char* name : kGuideNotices) watch(name);
    }
    void TearDown() override {
        // Some tests end with a request still waiting, so the wait overlay may be up here. The
        // shell and the HTTP client are replaced too, since both hold references to members of
        // this fixture.
        Loading2::Inst()->remove();
        set_shell(nullptr);
        host().http = std::make_shared<Http>();
        DataManager::purge();
        UiTest::TearDown();
    }

    static DataManager* store() { return DataManager::Inst(); }
    static bool flag(int index) { return GuideFlags::get(index); }
    // Both ends are included: set_flags(28, 28) sets one flag.
    static void set_flags(int first, int last) { GuideFlags::set_range(first, last, true); }
    static Vec2 centre(const Rect& rect) { return rect.origin() + rect.size().at(0.5f, 0.5f); }
    // An empty result means either no text label or a label with nothing typed yet.
    static std::string text_of(GuideLayer* layer) {
        auto* label = find_text(layer);
        return label ? label->text() : std::string();
    }
    // Looks by tag, not by words, and hides the function of the same name in UiTest, which has to
    // be called with its class name.
    static Label* find_text(Node* node) {
        if (auto* label = dynamic_cast<Label*>(node); label && label->tag() == GuideLayer::GUIDE_TEXT_TAG) return label;
        for (const auto& child : node->children()) {
            if (auto* found = find_text(child.get())) return found;
        }
        return nullptr;
    }
    /// Waits out the typing and the opening of the gate, then taps: the advance follows half a second later.
    static void read_on() {
        pass(2.5f);
        tap({420, 300});
        // 36 frames, six more than the half second the advance takes.
        pass(0.6f);
    }
    /// The steps sent, in order.
    Texts steps_sent() {
        Texts steps;
        // Each held body gives one entry, whatever its command, and the list is emptied, so a
        // second call sees only later requests.
        for (const auto& body : std::exchange(bodies, {})) {
            const auto json = JsonValue::parse(body).value_or(JsonValue());
            steps.push_back(std::to_string(json["guide"].as_int()));
        }
        return steps;
    }
    /// The reply to the step command, as the store applies it.
    static void reply_905(int step) {
        // The step is stored before the notice goes out, so whoever hears the reply already finds
        // the new step in the store.
        store()->getPlayer()->setGuide(step);
        post(reply_name(905));
    }
    static void error_reply(int cid) {
        // The HTTP status is 200 and the refusal is in the body's code; cid names the command that
        // is refused.
        ReplyDispatcher::http_response_handle(200, fmt::format(R"({{"code": 1, "cid": {}, "content": "錯誤"}})", cid));
    }
    /// A host that answers a notification by sending a request under the wait overlay.
    void host_sends(const char* name, int cid) {
        // The number is passed on as the step, so it shows up in steps_sent():
        // host_sends(notify::kGuideRichangMethods, 2) leads to "2".
        host_watcher.observe(name, [cid] { Waiting::send([cid] { NetManager::Inst()->update_guide_905(cid); }); });
    }

    int hub_visits = 0;
    Texts bodies;
    Owner host_watcher;
};

TEST_F(GuideTest, ATapWhileTypingShowsTheWholeTextAndOnlyALaterTapAdvances) {
    Button* beneath = button_at({420, 300}, "beneath");
    GuideLayer* overlay = GuideLayer::add_to(*scene, 1);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->tag(), GuideLayer::GUIDE_LAYER_TAG);
    pass(0.9f);
    EXPECT_EQ(text_of(overlay), "");
    pass(0.75f);
    const std::string partial = text_of(overlay);
    EXPECT_FALSE(partial.empty());
    EXPECT_TRUE(overlay->is_touch_open());

    tap({420, 300});
    frames(2);
    EXPECT_EQ(text_of(overlay), "歡迎()來到CEO的世界.\n我是您的新手教學助理柳夏音.");
    EXPECT_FALSE(overlay->is_touch_open());
    tap({420, 300});  // Swallowed: the gate is shut until the text's ending opens it.
    pass(1.0f);
    EXPECT_FALSE(flag(0));
    EXPECT_TRUE(overlay->is_touch_open());

    tap({420, 300});
    pass(0.6f);
    EXPECT_TRUE(flag(0));
    pass(1.5f);
    EXPECT_THAT(text_of(overlay), HasSubstr("看灰機"));
    EXPECT_THAT(happened(), testing::IsEmpty());
    EXPECT_TRUE(beneath->is_visible());
}

TEST_F(GuideTest, TheTypewriterStartsHalfASecondAfterItsLabelAndEndsOnTheTickAfterTheOneThatReachesTheEnd) {
    GuideLayer* overlay = GuideLayer::add_to(*scene, 4);
    pass(2.5f);
    tap({420, 300});  // 4a's text is whole: its advance makes 4b's label 30 frames later.
    // Frame by frame from the tap: the characters shown, and whether the pointer that ends 4b's text is up.
    std::vector<std::pair<int, bool>> seen;
    for (int frame = 1; frame <= 72; ++frame) {
        frames(1);
        const std::string text = text_of(overlay);
        // The old label's text may still be up after the tap, so anything that doesn't start with
        // 這 counts as 0. The length is in characters, not bytes.
        const bool is_4b = text.starts_with("這");
        seen.emplace_back(is_4b ? utf8::length(text) : 0, overlay->child(GuideLayer::GUIDE_HAND_TAG) != nullptr);
    }
    const auto at = [&](int frame) { return seen[frame - 1]; };
    // 4b's text has 16 characters: two more each tick from frame 60, the whole at 67 and again at 68.
    EXPECT_EQ(at(59), std::pair(0, false));
    EXPECT_EQ(at(60), std::pair(2, false));
    EXPECT_EQ(at(66), std::pair(14, false));
    EXPECT_EQ(at(67), std::pair(16, false));
    EXPECT_EQ(at(68), std::pair(16, false));
    EXPECT_EQ(at(69), std::pair(16, true));
}

// In the frames between the text showing whole and the typewriter's last tick, a tap on a text moves on at once; on a
// text that leads to a pointer it only lets the pointer come, and the pointer's own tap is still wanted.
TEST_F(GuideTest, ATapOnATextJustWholeMovesOnButATextBeforeAPointerWaitsForThePointer) {
    // Stops on the first frame that shows the ending, after at most 600 frames or 10 s, because a
    // later frame could already be past the typewriter's last tick. A failed ASSERT here leaves
    // only the lambda; the test itself goes on.
    const auto tap_when_whole = [](GuideLayer* overlay, std::string_view ending) {
        for (int frame = 0; frame < 600 && !text_of(overlay).ends_with(ending); ++frame) frames(1);
        ASSERT_TRUE(text_of(overlay).ends_with(ending));
        ASSERT_TRUE(overlay->is_touch_open());
        tap({420, 300});
    };
    GuideLayer* overlay = GuideLayer::add_to(*scene, 1);
    pass(1.0f);
    tap_when_whole(overlay, "柳夏音.");
    pass(0.6f);
    EXPECT_TRUE(flag(0));
    pass(0.2f);  // The next text's gate opens half a second after the advance, not with the last text's ending.
    EXPECT_FALSE(overlay->is_touch_open());
    // The advance came 30 frames after the tap. The check above is at frame 48, 18 after it, with
    // the gate shut; this brings it to frame 66, 36 after it and so past the half second.
    pass(0.3f);
    EXPECT_TRUE(overlay->is_touch_open());
    overlay->removeThisLayer();

    overlay = GuideLayer::add_to(*scene, 4);
    read_on();
    tap_when_whole(overlay, "衣服哦!");
    pass(1.5f);
    EXPECT_EQ(overlay->sub_step(), GuideSubStep::s4b);
    EXPECT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_THAT(happened(), testing::IsEmpty());
}

TEST_F(GuideTest, TheTypewriterCountsWholeCharacters) {
    auto overlay = GuideLayer::create();
    // Two letters, a character of three bytes, one of four and a letter: five characters in ten
    // bytes. A length beyond the end, such as 9, gives the whole text.
    overlay->creat_ContentLength("ab中😀c");
    EXPECT_EQ(overlay->getContentLength(), 5);
    EXPECT_EQ(overlay->getContentByLength(3), "ab中");
    EXPECT_EQ(overlay->getContentByLength(9), "ab中😀c");
}

TEST_F(GuideTest, TheHubsPointerHandsTheTapToTheHubAndTheReplyEndsTheOverlay) {
    set_flags(0, 1);
    host_sends(notify::kGuideRichangMethods, 2);
    GuideLayer* overlay = GuideLayer::add_to(*scene, 1);
    EXPECT_TRUE(flag(2));
    ASSERT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    pass(0.6f);

    tap({700, 100});  // Outside: nothing, and the gate opens again.
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_TRUE(happened().empty());

    tap(centre(overlay->isRect1_1()));
    EXPECT_THAT(happened(), ElementsAre(notify::kGuideRichangMethods));
    EXPECT_THAT(steps_sent(), ElementsAre("2"));
    // A weak handle doesn't keep the overlay alive, so a null after the next frame shows that it
    // was released and not just hidden.
    Weak<GuideLayer> kept = overlay;
    reply_905(2);
    frames(1);
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_FALSE(Loading2::Inst()->is_waiting());
}

TEST_F(GuideTest, TheWardrobeStepGuidesEachTapAndOffersTheStartAgainWhenItComesToNothing) {
    store()->getPlayer()->setGuide(4);
    GuideLayer* overlay = GuideLayer::add_to(*scene, 4);
    read_on();
    EXPECT_TRUE(flag(20));
    pass(2.5f);
    tap(centre(overlay->isRect4_1()));
    pass(0.6f);
    pass(5);  // The text, then the pulsing icon, then the pointer.
    tap(centre(overlay->isRect4_2()));
    pass(1.2f);
    tap(centre(overlay->isRect4_3()));
    pass(5);
    tap(centre(overlay->isRect4_2()));
    pass(0.6f);
    read_on();
    EXPECT_EQ(overlay->sub_step(), GuideSubStep::s4g);
    EXPECT_EQ(overlay->child(GuideLayer::GUIDE_HAND_TAG)->rotation(), -90);
    EXPECT_THAT(happened(), ElementsAre(notify::kGuideRenwukuangCallBack, notify::kClothesCallback,
                                        notify::kGuideButtonCallBack, notify::kClothesCallback));

    // The wardrobe refuses the start (say, nothing is worn): no request goes out.
    pass(0.5f);
    tap(centre(overlay->isRect4_4()));
    EXPECT_TRUE(flag(26));
    // Nobody sends a request on the notice, so within half a second flag 26 is taken back and the
    // pointer is offered again.
    pass(0.5f);
    EXPECT_FALSE(flag(26));
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);

    // It saves, and the server says no.
    host_sends(notify::kGuideStartCallBack, 403);
    tap(centre(overlay->isRect4_4()));
    pass(0.5f);
    // Now a request is waiting, so the same half second leaves the flag set and the gate shut
    // until the answer.
    EXPECT_TRUE(flag(26));
    EXPECT_FALSE(overlay->is_touch_open());
    error_reply(403);
    pass(0.1f);
    EXPECT_FALSE(flag(26));
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_EQ(store()->getPlayer()->getGuide(), 4);
    EXPECT_THAT(happened(), ElementsAre(notify::kGuideStartCallBack, notify::kGuideStartCallBack));
}

// The task hub sends the step command after its panel has gone, 0.8 s after the second tap: until that command is
// refused or given up the pointer and the box stay away and the gate shut; then the double tap is offered again.
TEST_F(GuideTest, TheTaskDoubleTapWaitsForTheHubsLateStepCommandAndIsOfferedAgainWhenItFails) {
    store()->getPlayer()->setGuide(2);
    int posts = 0;
    // Two taps make one round: the first post is only counted, the second stores step 3 and sends
    // it after 0.8 s.
    host_watcher.observe(notify::kTaskTableCallBack, [this, &posts] {
        if (++posts % 2 == 0) {
            host_watcher.later(0.8f, [] {
                store()->getPlayer()->setGuide(3);
                Waiting::send([] { NetManager::Inst()->update_guide_905(3); });
            });
        }
    });
    GuideLayer* overlay = GuideLayer::add_to(*scene, 2);
    for (int i = 0; i < 4; ++i) read_on();
    pass(1.0f);
    ASSERT_EQ(overlay->sub_step(), GuideSubStep::s2e);
    // The unary plus turns both lambdas into plain function pointers, so that the list has one
    // element type.
    const auto failures = {+[] { error_reply(905); }, +[] { ReplyDispatcher::http_response_error("no answer", 905); }};
    for (const auto fail : failures) {
        tap(centre(overlay->isRect2_1()));
        pass(1.1f);
        EXPECT_EQ(overlay->sub_step(), GuideSubStep::s2f);
        EXPECT_TRUE(overlay->is_touch_open());
        tap(centre(overlay->isRect2_1()));
        // The checks start before the command goes out at 0.8 s and go on after it, so they cover
        // both the wait for the hub and the wait for the server.
        for (float waited = 0; waited < 1.5f; waited += 0.1f) {
            pass(0.1f);
            EXPECT_EQ(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr) << waited;
            EXPECT_FALSE(overlay->is_touch_open()) << waited;
        }
        EXPECT_THAT(steps_sent(), ElementsAre("3"));
        fail();
        pass(0.1f);
        EXPECT_EQ(overlay->sub_step(), GuideSubStep::s2e);
        EXPECT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
        EXPECT_TRUE(overlay->is_touch_open());
        // The hub had stored 3 before sending; the failure puts the store back to 2, so the step
        // and the pointer agree again.
        EXPECT_EQ(store()->getPlayer()->getGuide(), 2);
    }
    EXPECT_EQ(posts, 4);
}

TEST_F(GuideTest, TheIncomeCardsTapSendsTheNextStepAgainAfterAnError) {
    store()->getPlayer()->setGuide(5);
    store()->getCoffers()->profit = 340;
    // Flag 28 belongs to the tap into the company, so the step starts past it, at 5b.
    set_flags(28, 28);
    GuideLayer* overlay = GuideLayer::add_to(*scene, 5);
    pass(2.5f);
    EXPECT_EQ(overlay->sub_step(), GuideSubStep::s5b);
    tap(centre(overlay->isRect5_2()));
    EXPECT_FALSE(overlay->swallows_touches());
    ASSERT_NE(overlay->child(GuideLayer::GUIDE_CARD_TAG), nullptr);
    // The closing hint is plain white lettering; the card's picture gives it the ground to be read on.
    const auto* hint =
        dynamic_cast<const Label*>(UiTest::find_text(overlay->child(GuideLayer::GUIDE_CARD_TAG), "點擊任意處關閉"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->font().size, 25);
    EXPECT_EQ(hint->color(), kWhite);
    EXPECT_EQ(hint->outline_width(), 0);
    pass(1.2f);
    EXPECT_TRUE(flag(29));

    tap({100, 100});
    EXPECT_THAT(steps_sent(), ElementsAre("6"));
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
    error_reply(905);
    pass(0.1f);
    EXPECT_EQ(store()->getPlayer()->getGuide(), 5);
    EXPECT_TRUE(overlay->is_touch_open());

    // The error must leave the card usable: the same tap sends 6 again, and this time the reply
    // leads to the hub.
    tap({100, 100});
    EXPECT_THAT(steps_sent(), ElementsAre("6"));
    reply_905(6);
    EXPECT_EQ(hub_visits, 1);
}

// Each pointer whose tap goes through to the hub is offered again when the hub's control does not answer: the second
// points into the menu that the first one's control slides down.
TEST_F(GuideTest, TheHubsShopPointersAreOfferedAgainWhenTheirTapMissesTheControl) {
    GuideLayer* overlay = GuideLayer::add_to(*scene, 6);
    pass(2.5f);
    // A control of 60 by 60 centred on `at`. Its kCloseSwallowEnabled tells the overlay that the
    // tap was answered; without that notice the pointer comes back.
    const auto add_control = [this](Vec2 at, const char* name) {
        auto button = Button::with_looks(ColorLayer::create(kWhite, {60, 60}), {}, {}, [this, name] {
            events.push_back(name);
            post(notify::kCloseSwallowEnabled);
        });
        scene->add_at(button, at - Vec2(30, 30));
    };

    const Vec2 menu = centre(overlay->isRect6_1());
    // Nothing lies under this tap. The overlay stops swallowing touches so that a control could
    // answer, and 0.2 s later it swallows them again with its pointer still there.
    tap(menu);
    EXPECT_FALSE(overlay->swallows_touches());
    pass(0.2f);
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_TRUE(overlay->swallows_touches());
    EXPECT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    pass(0.6f);
    EXPECT_FALSE(flag(33));

    add_control(menu, "menu");
    tap(menu);
    pass(0.2f);
    EXPECT_EQ(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    pass(0.5f);
    EXPECT_TRUE(flag(33));
    EXPECT_THAT(happened(), Contains("menu"));
    pass(2.5f);
    EXPECT_THAT(text_of(overlay), HasSubstr("這裏也可以進入服裝店"));

    const Vec2 shop = centre(overlay->isRect6_2());
    tap(shop);
    pass(0.2f);
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_TRUE(overlay->swallows_touches());
    EXPECT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    EXPECT_FALSE(flag(34));

    add_control(shop, "shop");
    tap(shop);
    pass(0.7f);
    EXPECT_TRUE(flag(34));
    EXPECT_THAT(happened(), Contains("shop"));
    EXPECT_TRUE(overlay->swallows_touches());
    EXPECT_FALSE(overlay->is_touch_open());
}

TEST_F(GuideTest, TheStepReplyDecidesWhetherTheOverlayStays) {
    struct Case {
        int step;
        bool stays;
        std::vector<std::string> posted;
        int hub_visits;
    };
    // Replies 2 and 5 end the overlay with no notice; 6 keeps it and visits the hub, while 7 and 8
    // keep it and post one notice apiece.
    const Case cases[] = {
        {2, false, {}, 0},
        {5, false, {}, 0},
        {6, true, {}, 1},
        {7, true, {notify::kUpdataMoney}, 0},
        {8, true, {notify::kGuideBackCallBack}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        hub_visits = 0;
        // Step 3 starts nothing by itself, so what is seen below comes from the reply alone.
        Weak<GuideLayer> overlay = GuideLayer::add_to(*scene, 3);
        Loading2::Inst()->show_loading();
        reply_905(c.step);
        frames(1);
        EXPECT_EQ(overlay.get() != nullptr, c.stays);
        EXPECT_FALSE(Loading2::Inst()->is_waiting());
        EXPECT_EQ(happened(), c.posted);
        EXPECT_EQ(hub_visits, c.hub_visits);
        if (overlay) overlay->removeThisLayer();
    }
}

TEST_F(GuideTest, AfterTheGiftTheWardrobeIsFreeUntilThePlayerStopsTapping) {
    Button* beneath = button_at({420, 300}, "wardrobe");
    GuideLayer* overlay = GuideLayer::add_to(*scene, 3);
    overlay->openTouch();
    reply_905(7);
    pass(0.6f);
    EXPECT_EQ(overlay->guide_step(), 7);
    // Taps two seconds apart keep putting the next step off: no request goes out in these 6 s. The
    // 1.1 s added below makes 3.1 s since the last tap, which is enough to send step 8.
    for (int i = 0; i < 3; ++i) {
        tap({470, 350});
        pass(2);
    }
    EXPECT_TRUE(steps_sent().empty());
    EXPECT_THAT(happened(), ElementsAre(notify::kUpdataMoney, "wardrobe", "wardrobe", "wardrobe"));
    pass(1.1f);
    EXPECT_THAT(steps_sent(), ElementsAre("8"));
    reply_905(8);
    EXPECT_THAT(happened(), ElementsAre(notify::kGuideBackCallBack));
    EXPECT_TRUE(beneath->is_visible());
}

TEST_F(GuideTest, AnOverlayWithNothingToStartKeepsEveryTouch) {
    button_at({420, 300}, "beneath");
    struct Case {
        int step;
        int first_set, last_set;
    };
    // Here -1 means that no flags are set. Steps 3, 7 and 42 offer no start without flags; step 1
    // with only flag 0 set and step 9 with flags 63 to 72 set offer none either, so the gate stays
    // shut and the taps are swallowed.
    for (const Case& c : {Case{3, -1, -1}, Case{7, -1, -1}, Case{1, 0, 0}, Case{9, 63, 72}, Case{42, -1, -1}}) {
        SCOPED_TRACE(c.step);
        DataManager::purge();
        if (c.first_set >= 0) set_flags(c.first_set, c.last_set);
        GuideLayer* overlay = GuideLayer::add_to(*scene, c.step);
        for (int i = 0; i < 3; ++i) {
            pass(1.5f);
            tap({470, 350});
        }
        EXPECT_FALSE(overlay->is_touch_open());
        EXPECT_TRUE(happened().empty());
        overlay->removeThisLayer();
    }
}

TEST_F(GuideTest, TheStoryTapGoesThroughAndEndsTheOverlay) {
    button_at({420, 100}, "story");
    set_flags(63, 67);
    GuideLayer* overlay = GuideLayer::add_to(*scene, 9);
    pass(0.6f);
    ASSERT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    tap({470, 150});  // Outside the strip, still through to the story.
    EXPECT_TRUE(overlay->is_touch_open());
    EXPECT_FALSE(overlay->swallows_touches());
    EXPECT_THAT(happened(), ElementsAre("story"));

    Weak<GuideLayer> kept = overlay;
    tap(centre(overlay->isRect8_4()));
    EXPECT_TRUE(flag(68));
    pass(0.6f);
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(GuideTest, TheStoryStepStartsByTheFirstRuleItsFlagsMeet) {
    // The call is taken but not yet answered, while a later flag is left over: the answer's pointer comes first.
    set_flags(63, 64);
    GuideFlags::set(68, true);
    GuideLayer* overlay = GuideLayer::add_to(*scene, 9);
    pass(1.1f);
    EXPECT_NE(overlay->child(GuideLayer::GUIDE_HAND_TAG), nullptr);
    // Flags 63 to 68 together lead to the last words, so an empty text here, along with the
    // pointer, shows that flag 68 alone wasn't followed.
    EXPECT_EQ(text_of(overlay), "");
}

TEST_F(GuideTest, TheTapIntoTheCompanyReachesTheBuildingAndEndsTheOverlay) {
    GuideLayer* overlay = GuideLayer::add_to(*scene, 5);
    button_at(centre(overlay->isRect5_1()) - Vec2(50, 50), "building");
    pass(2.5f);
    EXPECT_EQ(overlay->child(GuideLayer::GUIDE_HAND_TAG)->rotation(), -90);
    Weak<GuideLayer> kept = overlay;
    tap(centre(overlay->isRect5_1()));
    EXPECT_THAT(happened(), ElementsAre("building"));
    EXPECT_TRUE(flag(28));
    frames(1);
    EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(GuideTest, TheLastWordsEndTheTutorialOnTheFirstTapEvenWhileTyping) {
    store()->getPlayer()->setGuide(9);
    set_flags(63, 68);
    GuideLayer::add_to(*scene, 9);
    pass(1.1f);
    tap({420, 300});
    EXPECT_THAT(steps_sent(), ElementsAre("0"));
    // The store goes to 0 as the request is sent, without waiting for a reply.
    EXPECT_EQ(store()->getPlayer()->getGuide(), 0);
    EXPECT_TRUE(Loading2::Inst()->is_waiting());
}

TEST_F(GuideTest, FlagsNameTheCurrentSubStepAndTheHubResetsThem) {
    EXPECT_EQ(GuideFlags::current(4), GuideSubStep::s4a);
    // Flags 20 to 25 cover 4a to 4f, so the first one unset is 26, that of 4g. With 26 and 27 set
    // as well, nothing is left of the step.
    set_flags(20, 25);
    EXPECT_EQ(GuideFlags::current(4), GuideSubStep::s4g);
    EXPECT_EQ(GuideFlags::flag_of(GuideSubStep::s4g), 26);
    set_flags(20, 27);
    EXPECT_EQ(GuideFlags::current(4), GuideSubStep::none);
    EXPECT_EQ(GuideFlags::current(100), GuideSubStep::s100);
    EXPECT_EQ(GuideFlags::current(3), GuideSubStep::none);

    set_flags(2, 12);
    // Step 3 falls back to step 1, which goes on at 1c. Flag 12 is cleared, and so is 27, left
    // over from the lines above. Step 6, further down, keeps its number but starts over at 6a.
    EXPECT_EQ(GuideFlags::reset_on_hub(3), 1);
    EXPECT_EQ(store()->getPlayer()->getGuide(), 1);
    EXPECT_EQ(GuideFlags::current(1), GuideSubStep::s1c);
    EXPECT_FALSE(flag(12));
    EXPECT_FALSE(flag(27));

    set_flags(33, 42);
    EXPECT_EQ(GuideFlags::reset_on_hub(6), 6);
    EXPECT_EQ(GuideFlags::current(6), GuideSubStep::s6a);
    EXPECT_FALSE(flag(42));
}

// The pointer ring's frames are the corners of their pictures, of the ring's own size.
TEST_F(GuideTest, TheRingsFramesAreTheCornersOfTheirPictures) {
    // An empty animation under this name makes create() build the ring from the files again. The
    // same call at the end drops the frames built from the overlay's files, which are deleted when
    // the overlay goes.
    pictures().store_animation("quanStr", {});
    ResourceOverlay overlay;
    overlay.copy("pic/guide/guide_jiantou1.png", "pic/guide/quan/guide_quan9.png");
    overlay.copy("pic/qingjingScene/head/1005_1.png", "pic/guide/quan/guide_quan10.png");
    GuideLayer::create();
    // The two files copied above are the ring's frames 0 and 1.
    const Animation ring = pictures().animation("quanStr");
    ASSERT_EQ(ring.frames.size(), 5u);
    EXPECT_EQ(ring.frames[1].rect, Rect(0, 0, 129, 129));
    // A smaller picture is taken whole.
    EXPECT_EQ(ring.frames[0].size, pictures().picture("res/pic/guide/guide_jiantou1.png").size);
    pictures().store_animation("quanStr", {});
}

}  // namespace
}  // namespace vardel
