/*
 * Checks how long nodes, timers, observers, scenes and pictures live, and in what order they end.
 * Nodes, callbacks and timers append words to the fixture's events, and a test compares the joined
 * string, so both the order and the absence of a word are checked. Removal takes a node off the
 * stage at once, but the object is destroyed later in the frame, which is why tests tick once
 * before they expect a node to be gone. Times are counted in frames of a sixtieth of a second.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "StageFixture.h"
#include "engine/Files.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using Lifetime = StageFixture;
using Timers = StageFixture;
using Notifications = StageFixture;
using Scenes = StageFixture;

// Notes each step of its life under its own name. It keeps a reference to the events and writes to
// them even from its destructor, so they must outlive it.
struct Witness : Scene {
    Witness(std::vector<std::string>& events, std::string name) : events(events), name(std::move(name)) {}
    ~Witness() override { events.push_back(name + ".gone"); }
    // A scene added as a child of the running one notes ".enter"; one that is itself the running
    // scene by the time it enters notes ".runs".
    void on_enter() override { events.push_back(name + (stage().running_scene() == this ? ".runs" : ".enter")); }
    void on_exit_transition_start() override { events.push_back(name + ".leaving"); }
    void on_exit() override { events.push_back(name + ".exit"); }
    std::vector<std::string>& events;
    std::string name;
};

// Within the callback the weak reference is already empty and the observer already deaf, yet the
// object is still there to finish its work. Its end is noted after "carried-on".
TEST_F(Lifetime, ANodeThatRemovesItselfLastsUntilTheFrameEnds) {
    const Weak<Node> node = scene->add(make<Witness>(events, "a"));
    node->observe("ping", note("heard"));
    node->later(0, [&, self = node.get()] {
        self->remove();
        EXPECT_FALSE(node);
        post("ping");
        events.push_back("carried-on");
    });
    frames(1);
    EXPECT_EQ(noted(), "a.enter a.exit carried-on a.gone");
}

TEST_F(Lifetime, AHeldChildOutlivesItsParentAndWorksAgain) {
    // This reference is what keeps the button alive once its parent has been destroyed.
    const auto child = button("tapped");
    Node* parent = scene->add(Node::create());
    parent->add(child);
    parent->remove();
    frames(1);
    EXPECT_EQ(child->parent(), nullptr);

    scene->add(child);
    child->later(0, note("timer"));
    frames(1);
    tap({0, 0});
    EXPECT_EQ(noted(), "timer tapped");
}

/// Takes touches on a square at the origin, and can remove itself from any of its callbacks.
struct Quitter : Node {
    explicit Quitter(std::vector<std::string>& events) : events(events) {
        set_size({100, 100});
        set_touch_enabled(true);
    }
    ~Quitter() override { events.push_back("gone"); }
    bool on_touch_began(const Touch&) override {
        quit("touch");
        // The touch is claimed although the node has just left. Its end must still not arrive, or
        // "ended" would appear in the expected text.
        return true;
    }
    void on_touch_ended(const Touch&) override { events.push_back("ended"); }
    /// Goes on with its own members after leaving.
    void quit(const std::string& from) {
        remove();
        // The events are a member, so this line needs the object to survive its own removal.
        // "staged" would show that the removal had not yet taken effect.
        events.push_back(from + (is_on_stage() ? " staged" : ""));
    }
    std::vector<std::string>& events;
};

TEST_F(Lifetime, ANodeMayRemoveItselfInItsTouchNotificationOrAction) {
    const std::pair<const char*, std::function<void(Quitter&)>> cases[] = {
        {"touch",
         [](Quitter&) {
             tap({50, 50});
         }},
        {"notification",
         [](Quitter& node) {
             node.observe("ping", [&node] { node.quit("notification"); });
             post("ping");
             // The first post made the node leave the stage, so this one must not be heard:
             // "notification" is expected once.
             post("ping");
         }},
        {"action", [](Quitter& node) { node.run(act::call([&node] { node.quit("action"); })); }},
    };
    for (const auto& [from, cause] : cases) {
        cause(*scene->add(make<Quitter>(events)));
        frames(1);
        EXPECT_EQ(noted(), from + std::string(" gone"));
    }
}

// The node is removed with a timer, an observer, an endless action and a touch all pending.
// "a.gone" must come within one frame, and no "heard" or "tick" may follow, though 30 frames would
// be time enough for several ticks.
TEST_F(Lifetime, NeitherTimersNorObserversNorAHeldTouchKeepANodeAlive) {
    const Weak<Node> node = scene->add(make<Witness>(events, "a"));
    node->set_touch_enabled(true);
    node->observe("ping", note("heard"));
    node->every(0.1f, "tick", note("tick"));
    node->run(act::forever(act::delay(1)));
    stage().touch_began({10, 10});
    node->remove();
    frames(1);
    post("ping");
    stage().touch_ended({10, 10});
    frames(30);
    EXPECT_EQ(noted(), "a.enter a.exit a.gone");
}

// An interval of 0 fires once a frame, so without the cancelling ten frames would give ten runs.
TEST_F(Timers, ARepeatingOneMayCancelItself) {
    Owner owner;
    int runs = 0;
    owner.every(0, "t", [&] {
        if (++runs == 3) owner.cancel("t");
    });
    frames(10);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(owner.is_pending("t"));
}

// The first timer fires at frame 60 and sets its own name again for frame 120. The "twin" asked
// for at frame 30 is dropped because "t" is still pending: a restart would have moved the first
// firing to frame 90, and a second timer would have noted "twin".
TEST_F(Timers, APendingOneIsNeitherDoubledNorRestartedAndMayRearmItself) {
    Owner owner;
    owner.after(1, "t", [&] { owner.after(1, "t", note("again")); });
    frames(30);
    owner.after(1, "t", note("twin"));
    frames(89);
    EXPECT_EQ(noted(), "");
    frames(1);
    EXPECT_EQ(noted(), "again");
}

TEST_F(Timers, DoNotCatchUpAndEndWithTheirOwner) {
    {
        Owner owner;
        owner.every(0.1f, "t", note("tick"));
        // Five seconds hold fifty intervals but give one firing. The following frame gives none
        // either, so the 4.9 s of lateness is not carried over whole.
        stage().tick(5);
        frames(1);
    }
    frames(60);
    EXPECT_EQ(noted(), "tick");
}

TEST_F(Timers, KeepWhatAFiringCameLateBySoThatIntervalsAverageOut) {
    // 0.12 s is seven frames and a fifth at 60 fps: the firings fall on frames 8, 15, 22, 29 and 36.
    Owner owner;
    std::vector<int> fired;
    std::vector<float> gaps;
    int frame = 0;
    // The callback reads the loop's variable below, which holds the number of the frame being run.
    owner.every(0.12f, "t", [&](float since) {
        fired.push_back(frame);
        gaps.push_back(since);
    });
    for (frame = 1; frame <= 72; ++frame) frames(1);
    // Due times lie 7.2 frames apart. The fifth falls exactly on frame 36, the sixth at 43.2 and
    // so on frame 44, and the tenth on 72: ten firings in 72 frames, with no drift.
    EXPECT_EQ(fired, (std::vector<int>{8, 15, 22, 29, 36, 44, 51, 58, 65, 72}));
    EXPECT_NEAR(gaps[0], 8 / 60.f, 1e-5);
    EXPECT_NEAR(gaps[1], 7 / 60.f, 1e-5) << "the time since the last firing, not since the last due time";
}

TEST_F(Timers, CountFromTheFrameAfterTheOneInWhichTheyWereSet) {
    // 0.1 s is six frames at 60 fps.
    const Weak<Node> node = scene->add(Node::create());
    const auto set = [&] { node->later(0.1f, note("fired")); };
    // Set between two frames, as a touch sets one, it counts from the next frame.
    set();
    frames(5);
    EXPECT_EQ(noted(), "");
    frames(1);
    EXPECT_EQ(noted(), "fired");
    // Set within a frame, that frame had already passed.
    for (const std::string from : {"action", "delivery"}) {
        if (from == "action") {
            node->run(act::call(set));
        } else {
            stage().deliver(set);
        }
        // The first of these six frames runs the action or the delivery that sets the timer, so
        // only five count towards it. The seventh is the sixth counted.
        frames(6);
        EXPECT_EQ(noted(), "") << from;
        frames(1);
        EXPECT_EQ(noted(), "fired") << from;
    }
}

// The 60 frames off the stage use up none of the timer's 0.1 s: it still needs six frames after
// the node is added, and the action runs before it.
TEST_F(Timers, WaitWithActionsUntilTheNodeEnters) {
    const auto node = Node::create();
    node->later(0.1f, note("timer"));
    node->run(act::call(note("action")));
    frames(60);
    EXPECT_EQ(noted(), "");
    scene->add(node);
    frames(6);
    EXPECT_EQ(noted(), "action timer");
}

// The post of "b" is delivered in full before the first observer goes on, so "nested" precedes
// "7". The second observer is stopped before its turn and hears nothing, and the late one misses
// the post during which it was added.
TEST_F(Notifications, KeepOrderNestAndSurviveChangesDuringAPost) {
    Owner first, second, third, late;
    first.observe("a", [&](const Value& payload) {
        second.stop_observing();
        late.observe("a", note("late"));
        post("b");
        events.push_back(payload.as_string());
    });
    second.observe("a", note("second"));
    third.observe("a", note("third"));
    third.observe("b", note("nested"));
    post("a", 7);
    EXPECT_EQ(noted(), "nested 7 third");
}

// What decides is where the node was when it began to observe. "a" was observed before it was
// added and stays with the object; "b" was observed on the stage and ends with the removal.
TEST_F(Notifications, ThoseObservedOnTheStageEndOnLeavingIt) {
    const auto node = Node::create();
    node->observe("a", note("lifelong"));
    scene->add(node)->observe("b", note("staged"));
    node->remove();
    post("a");
    post("b");
    EXPECT_EQ(noted(), "lifelong");
}

TEST_F(Scenes, ChangeNextFrameInOrderAndBeforeTheNextDelivery) {
    for (const float fade : {0.f, 0.6f}) {
        stage().replace_scene(make<Witness>(events, "old"));
        frames(1);
        // Drops the arrival of "old" and, on the second round, the farewell of the first round's
        // "new".
        noted();
        stage().deliver([&] {
            stage().replace_scene(Scene::create());
            // Asked for twice in one delivery, the change still makes "old" leave only once, and
            // the later request is the one that ends up running.
            stage().replace_scene(make<Witness>(events, "new"), fade);
        });
        stage().deliver(note("reply"));
        frames(1);
        // Neither the change nor the second delivery happens in the frame of the first. The reply
        // then waits until the old scene has exited, so it meets the new one, with or without a
        // fade.
        EXPECT_EQ(noted(), "");
        frames(40);
        EXPECT_EQ(noted(), "old.leaving new.runs old.exit reply old.gone");
    }
}

TEST_F(Scenes, OnceTheOldSceneHasGoneSoHaveThePicturesThatOnlyItShowed) {
    // The process number keeps test runs going on at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("vardel-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "pic");
    // The length of 24 is passed along because the header holds zero bytes, at which a plain
    // literal would be cut short.
    for (const char* name : {"old", "both", "new"}) {
        // Just the header of a PNG of 4 by 4 pixels, which is all that a size needs.
        std::ofstream(folder / "pic" / (std::string(name) + ".png"), std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04", 24);
    }
    files().add_search_folder(folder);
    // Textures left unused by earlier tests would otherwise be purged midway and upset the counts
    // below.
    pictures().purge_unused();
    const int before = pictures().texture_count();
    const auto showing = [](std::initializer_list<const char*> names) {
        auto shown = Scene::create();
        for (const char* name : names) shown->add(Sprite::create(std::string("pic/") + name + ".png"));
        return shown;
    };
    stage().replace_scene(showing({"old", "both"}));
    frames(1);
    // Held outside both scenes, this sprite keeps "both" loaded after the old scene has gone.
    const Ref<Sprite> kept = Sprite::create("pic/both.png");
    EXPECT_EQ(kept->size(), Size(4, 4));
    stage().replace_scene(showing({"new"}), 0.4f);
    // The fade takes 24 frames. After 10 both scenes are alive and all three pictures loaded;
    // after 40 only "old" has been let go.
    frames(10);
    EXPECT_EQ(pictures().texture_count(), before + 3);
    frames(30);
    EXPECT_EQ(pictures().texture_count(), before + 2);
    std::filesystem::remove_all(folder);
}

// The fade lasts 36 frames, so the tap after 30 falls within it and the one after 40 does not. The
// first tap is dropped rather than kept for later, as "tapped" appears once.
TEST_F(Scenes, AFadeTakesNoInput) {
    stage().replace_scene(Scene::with(button("tapped")), 0.6f);
    frames(30);
    tap({0, 0});
    EXPECT_EQ(noted(), "");
    frames(10);
    tap({0, 0});
    EXPECT_EQ(noted(), "tapped");
}

}  // namespace
}  // namespace engine
