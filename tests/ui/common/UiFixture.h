// A running scene of the design size over the sample resources, with the sounds and notifications that it makes.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/Prelude.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"

namespace vardel {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Owns one scene per test and the lists that record what happens on it. The stage, the host and
// the search folders are shared by the whole process, so SetUp and TearDown must stay a matching
// pair, and a derived fixture that overrides them has to call these too.
class UiTest : public testing::Test {
protected:
    // Holds a reference into the fixture, so it must be out of the host before the fixture dies;
    // TearDown sees to that by putting a plain Audio there.
    struct NotingAudio : Audio {
        explicit NotingAudio(Texts& into) : sounds(into) {}
        void play_effect(const std::string& file) override { sounds.push_back(file); }
        Texts& sounds;
    };

    static void SetUpTestSuite() {
        stage().set_size({852, 1136});
        if (const char* tree = std::getenv("VARDEL_RES_DIR")) files().add_search_folder(tree);
    }
    void SetUp() override {
        host().audio = std::make_shared<NotingAudio>(sounds);
        stage().replace_scene(scene);
        frames(1);
    }
    void TearDown() override {
        // The scene goes while the noting audio is still in place, so a sound made by a leaving
        // node still has a live list to land in.
        stage().clear();
        frames(1);
        host().audio = std::make_shared<Audio>();
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) stage().tick(1.f / 60);
    }
    // Adding a half before the cut to int rounds to the nearest frame: 0.75 s gives 45 frames, and
    // a product a hair under a whole number doesn't lose one.
    static void pass(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static void tap(Vec2 point) {
        stage().touch_began(point);
        stage().touch_ended(point);
    }
    /// A button of 100 by 100 at `point` of the scene that notes its taps.
    Button* button_at(Vec2 point, const std::string& name, int z = 0) {
        // `point` is the corner with the smallest coordinates, so a caller that wants the button
        // centred on a spot subtracts half its size, as in centre - Vec2(50, 50).
        auto button = Button::with_looks(ColorLayer::create(kWhite, {100, 100}), {}, {},
                                         [this, name] { events.push_back(name); });
        return scene->add_at(button, point, z);
    }
    /// Notes each posting of `name` with its payload.
    void watch(const std::string& name) {
        watcher.observe(name, [this, name](const Value& posted) {
            // Taps noted by button_at go to events alone, so the two lists don't share indexes;
            // happened() empties events but leaves payloads growing.
            events.push_back(name);
            payloads.push_back(posted);
        });
    }
    /// The first label below `node` that shows `text`.
    static const Node* find_text(Node* node, const std::string& text) {
        if (dynamic_cast<Label*>(node) && node->shown_text() == text) return node;
        for (const auto& child : node->children()) {
            if (const Node* found = find_text(child, text)) return found;
        }
        return nullptr;
    }
    Texts happened() { return std::exchange(events, {}); }
    Texts heard() { return std::exchange(sounds, {}); }
    static bool holds(Node* parent, Node* child) {
        for (const auto& each : parent->children()) {
            if (each.get() == child) return true;
        }
        return false;
    }

    Ref<Scene> scene = Scene::create();
    Texts events;
    Texts sounds;
    std::vector<Value> payloads;
    // Declared after the lists its callbacks write to, so it is destroyed before them.
    Owner watcher;
};

/// The same, with a player signed in on a store that is empty before and after each test.
class SignedInUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        DataManager::purge();
        DataManager::Inst()->getLogin()->init_with_json(*JsonValue::parse(R"({"sid":"me"})"));
    }
    void TearDown() override {
        DataManager::purge();
        UiTest::TearDown();
    }
};

/// Files laid over the sample resources for as long as it lives, and the missing resources logged meanwhile.
class ResourceOverlay {
public:
    ResourceOverlay() {
        folder_ = (std::filesystem::temp_directory_path() / "overlay_XXXXXX").string();
        if (!mkdtemp(folder_.data())) ADD_FAILURE() << "no overlay folder";
        samples_ = std::getenv("VARDEL_RES_DIR");
        // The sample folder is taken out and added again behind the overlay's, so that a name
        // found in both comes from the overlay.
        if (samples_) files().remove_search_folder(samples_);
        files().add_search_folder(folder_);
        if (samples_) files().add_search_folder(samples_);
        pictures().purge_unused();
        set_log_sink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::MissingResource) missing.emplace_back(line);
        });
    }
    ~ResourceOverlay() {
        // The sink captures this object, so it goes first. The sample folder needs no restoring:
        // the constructor has already put it back in the search list.
        set_log_sink({});
        files().remove_search_folder(folder_);
        pictures().purge_unused();
        std::filesystem::remove_all(folder_);
    }
    /// A sample file under another name, as in copy("pic/a.png", "pic/b.png").
    void copy(const std::string& sample, const std::string& as) const {
        const auto to = std::filesystem::path(folder_) / as;
        std::filesystem::create_directories(to.parent_path());
        // Throws if the target exists, so a name can be copied to only once per overlay; write()
        // instead replaces what is there.
        std::filesystem::copy_file(std::filesystem::path(samples_ ? samples_ : "") / sample, to);
    }
    void write(const std::string& as, const std::string& text) const {
        const auto to = std::filesystem::path(folder_) / as;
        std::filesystem::create_directories(to.parent_path());
        std::ofstream(to) << text;
    }
    Texts missing;

private:
    std::string folder_;
    const char* samples_ = nullptr;
};

constexpr auto kErrorSound = "audio/wav/audio_button_error.wav";
constexpr auto kConfirmSound = "audio/wav/audio_button_Yes.wav";
constexpr auto kCommonSound = "audio/wav/audio_button_common.wav";
constexpr auto kBackSound = "audio/wav/audio_button_back.wav";

}  // namespace vardel
