// A running scene, and the frames and touches that engine tests put it through.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Menu.h"
#include "engine/Stage.h"

namespace engine {

// Puts a new scene on the shared stage before each test and clears the stage after it. Time passes
// only through ticks, so tests are exact to the frame.
class StageFixture : public testing::Test {
protected:
    void SetUp() override {
        stage().replace_scene(scene);
        frames(1);
    }
    void TearDown() override { stage().clear(); }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) stage().tick(1.f / 60);
    }
    static void tap(Vec2 point) {
        stage().touch_began(point);
        stage().touch_ended(point);
    }
    // Moves in ten equal steps, one a frame, then rests for 20 frames, so that the finger is
    // lifted from a standstill.
    static void drag(Vec2 from, Vec2 to) {
        stage().touch_began(from);
        for (int i = 1; i <= 10; ++i) {
            stage().touch_moved(from + (to - from) * (i / 10.f));
            frames(1);
        }
        frames(20);
        stage().touch_ended(to);
    }
    // The callback holds the fixture itself, so it must not run once the test is over.
    auto note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    Ref<Button> button(std::string name) {
        return Button::with_looks(ColorLayer::create(kWhite, {100, 100}), {}, {}, note(std::move(name)));
    }
    /// What was noted since the last call, joined by spaces.
    std::string noted() {
        std::string all;
        for (const auto& event : std::exchange(events, {})) all += (all.empty() ? "" : " ") + event;
        return all;
    }

    // Declared before the scene and so destroyed after it, because nodes may still note their end
    // here.
    std::vector<std::string> events;
    Ref<Scene> scene = Scene::create();
};

}  // namespace engine
