// A host of its own, a resource folder to write into, and a shell that notes what it is asked.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/Shell.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Stage.h"

namespace vardel {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Tests built on this share process-wide objects, the host, the stage and the shell, so the
// destructor resets them for the next test.
class CoreTest : public testing::Test {
protected:
    struct NotingShell : Shell {
        explicit NotingShell(Texts& into) : events(into) {}
        void end_wait() override { events.push_back("end wait"); }
        void toast(const std::string& text) override { events.push_back("toast " + text); }
        void show_login(LoginScreen screen, const std::string& message) override {
            // The message follows without a space, so an expected text must join them the same
            // way.
            events.push_back((screen == LoginScreen::Account ? "account login" : "aggregator login") + message);
        }
        Texts& events;
    };

    CoreTest() {
        // mkdtemp replaces the six X's in place, so from here on the folder's text is its real
        // path.
        EXPECT_NE(mkdtemp(folder.data()), nullptr);
        files().add_search_folder(folder);
        set_shell(std::make_shared<NotingShell>(events));
    }
    ~CoreTest() override {
        // The shell holds a reference to events, so it is taken away before the members die.
        set_shell(nullptr);
        host() = Host();
        stage().clear();
        std::filesystem::remove_all(folder);
    }

    void write(const std::string& path, std::string_view bytes) const {
        const auto file = std::filesystem::path(folder) / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // at once. An existing file is replaced.
        std::ofstream(file) << bytes;
    }
    // Runs the stage in small steps: one second is twenty ticks of 0.05.
    static void pass(float seconds, float step = 0.05f) {
        for (int i = 0; i * step < seconds; ++i) stage().tick(step);
    }
    /// Notes each posting of `name`, and keeps its payload.
    void watch(const std::string& name) {
        watcher.observe(name, [=, this](const Value& posted) {
            events.push_back(name);
            payload = posted;
        });
    }
    /// What happened since the last call.
    Texts happened() { return std::exchange(events, {}); }

    std::string folder = testing::TempDir() + "vardelXXXXXX";
    Texts events;
    Value payload;
    Owner watcher;
};

}  // namespace vardel
