/*
 * Plays driver scripts against a running rig and checks both what the commands do and how they
 * fail. A test mostly builds a small scene in place of the game's, gives play() some lines, and
 * compares the presses and replies collected in heard. A failing command throws, and play() hands
 * back its message, so an empty string means that the whole script passed. The shot and trace
 * tests build their own rigs, because they need other options.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "core/ConfigManager.h"
#include "drive/Commands.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TableView.h"
#include "engine/TextInput.h"

namespace drive {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class CommandsTest : public testing::Test {
protected:
    /// Returns why the script failed, or nothing.
    std::string play(const std::string& script) try {
        std::istringstream lines(script);
        // The first line that throws ends the script, and the lines after it are not run.
        for (std::string line; std::getline(lines, line);) run_command(rig, Words(line));
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }

    /// Puts an empty scene in place of the game's.
    Scene& blank_scene() {
        rig.launch();
        stage().replace_scene(Scene::create());
        // A frame lets the stage take up the new scene before running_scene() is read.
        rig.frame();
        return *stage().running_scene();
    }

    Ref<Button> button(const std::string& text) {
        // The text is captured by copy, as the callback outlives this call. The order of heard is
        // the order of presses.
        return Button::with_looks(Label::create(text, {}), {}, {}, [this, text] { heard.push_back(text); });
    }

    void request(int cid) {
        // This goes to the host's http directly, without the game. Each answer is noted as its
        // status and body, so a dropped request reads "0 " with nothing after the space.
        host().http->post(
            {fmt::format("http://local/game?sid=&cid={}&sign=", cid), {}, R"({"id":5})"},
            [this](const HttpResponse& got) { heard.push_back(fmt::format("{} {}", got.status, got.body)); });
    }

    // Declared before rig and so destroyed after it: callbacks that run while the rig shuts down
    // still find the list.
    std::vector<std::string> heard;
    Rig rig{{.resources = std::getenv("VARDEL_RES_DIR")}, {}};
};

TEST_F(CommandsTest, TapsFindTheirThingAndGoThroughTheDispatch) {
    Scene& scene = blank_scene();
    scene.add_at(button("go low"), {300, 200});
    scene.add_at(button("go high"), {300, 800});
    Node* late = scene.add_at(button("late # one"), {-300, 500});
    // The button starts off the screen at x -300, so "absent ~late" holds at first and the later
    // tap has to wait for it.
    scene.later(3, [late] { late->set_x(300); });
    // Matches are numbered from the top, so #2 of the two "go" buttons is the low one and a bare
    // ~go takes the high one. A # inside quotes belongs to the text, and one outside starts a
    // comment.
    EXPECT_EQ(play("absent ~late\ntap ~\"go\" #2 # a comment\ntap ~go\ntap \"late # one\"\ntap 300 200"), "");
    // The layer now takes the touch. The tap still finds its button and succeeds, but heard gains
    // no fifth entry.
    scene.add(Layer::create())->set_touch_enabled(true);
    EXPECT_EQ(play("tap \"go low\""), "");
    EXPECT_THAT(heard, ElementsAre("go low", "go high", "late # one", "go low"));
}

TEST_F(CommandsTest, ScrollsBothWaysAndTypes) {
    Scene& scene = blank_scene();
    const auto build = [this](Node& cell, int index) { cell.add_at(button(fmt::format("row {}", index)), {100, 50}); };
    // Forty rows of 100 in a window of 300: row 39 is absent until the list is scrolled.
    const TableSource rows{[] { return 40; }, [](int) { return Size{200, 100}; }, build};
    scene.add(TableView::create({200, 300}, Direction::Vertical, rows))->reload();
    const auto* box = scene.add_at(EditBox::create({300, 60}, "", {}), {300, 900});
    EXPECT_EQ(play("absent \"row 39\"\nscroll \"row 39\"\ntap \"row 39\"\nscroll \"row 1\"\ntap \"row 1\""), "");
    EXPECT_THAT(heard, ElementsAre("row 39", "row 1"));
    // Rows run from 0 to 39, so no scrolling can bring up row 40.
    EXPECT_THAT(play("scroll \"row 40\""), HasSubstr("no visible list"));
    // The field is found by its type name. Two backspaces take the c and the b from "小薇 abc".
    EXPECT_EQ(play("tap EditBox\ntype 小薇 abc\nkey backspace 2\nkey return"), "");
    EXPECT_EQ(box->text(), "小薇 a");
}

TEST_F(CommandsTest, RequestsAreCountedAndAnsweredAsPlanned) {
    blank_scene();
    // Plans for one cid queue up and each request uses the next: dropped, status 500, the given
    // content, then code 11000.
    ASSERT_EQ(play("fail 7 drop\nfail 7 status\nreply 7 {\"a\": \"b c\"}\nfail 7 error 11000 no"), "");
    for (int i = 0; i < 4; ++i) request(7);
    // After mark, counting starts anew, so "unsent 7" holds although four requests went out before
    // it.
    EXPECT_EQ(play("wait 0.1\nsent 7 \"id\":5\nrequests 4 7\nunsent 7 \"id\":6\nunsent 8\nmark\nunsent 7"), "");
    EXPECT_THAT(heard, ElementsAre("0 ", "500 ", R"(200 {"cid":7,"code":0,"content":{"a": "b c"}})",
                                   HasSubstr(R"("code":11000,"content":"no")")));
}

TEST_F(CommandsTest, WhatIsNotSoFails) {
    // These settings have to come before blank_scene(), which launches the game; "conf can 1"
    // below fails for coming after it.
    ASSERT_EQ(play("conf can 7\nconf version 9.9.9\nsize 852x1136\nplayer coin=3"), "");
    Scene& scene = blank_scene();
    EXPECT_EQ(vardel::ConfigManager::Inst()->can, 7);
    EXPECT_EQ(vardel::ConfigManager::Inst()->version, "9.9.9");
    EXPECT_EQ(scene.width(), 852);
    // One request, for the "1 were sent" that "unsent 7" has to report.
    request(7);
    // Each pair is a command and a piece of the reason it must fail with. "expect coin 4" meets
    // the 3 set above, and "type a" fails since no field was tapped.
    const std::pair<const char*, const char*> cases[] = {
        {"until Nothing", "waited 30 s"},   {"absent Scene", "is visible"},
        {"count Scene 2", "1 are visible"}, {"sent 8", "waited"},
        {"unsent 7", "1 were sent"},        {"logged never", "waited"},
        {"expect coin 4", "it is 3"},       {"stored UDA x", "player01"},
        {"dance", "no such command"},       {"wait soon", "not a number"},
        {"back now", "left over"},          {"type a", "keyboard"},
        {"conf can 1", "before the game"}};
    for (const auto& [line, reason] : cases) EXPECT_THAT(play(line), HasSubstr(reason)) << line;
    // The missing picture makes even "wait 0" fail, so it is added after the other cases.
    scene.add(Sprite::create("res/pic/absent.png"));
    EXPECT_THAT(play("wait 0"), HasSubstr("pic/absent.png"));
}

// On the way home a way back under a box is passed over, as a finger could not press it, for the box's own.
TEST_F(CommandsTest, TheWayHomeTapsOnlyWaysBackThatATouchReaches) {
    Scene& scene = blank_scene();
    const auto way = [this](const char* picture, std::function<void()> then) {
        return Button::with_looks(Sprite::create(picture), {}, {}, [this, picture, then] {
            heard.push_back(picture);
            if (then) then();
        });
    };
    scene.add_at(way("res/pic/common/btn_goback2.png", {}), {100, 100});
    auto* box = scene.add(Layer::create());
    box->set_touch_enabled(true);
    // Swallowing keeps touches from the button underneath until the box is gone.
    box->set_swallows_touches(true);
    // Pressing cancel removes the box, which uncovers the other way back.
    box->add_at(way("res/pic/common/btn_cancel.png", [box] { box->remove(); }), {300, 500});
    // No town can be reached from this scene, so the command fails once its ways back have led
    // nowhere.
    EXPECT_THAT(play("monkey 0"), HasSubstr("the town cannot be reached again"));
    // The box's cancel first, and then, with the box gone, the way back that it covered.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "res/pic/common/btn_cancel.png");
    EXPECT_EQ(heard[1], "res/pic/common/btn_goback2.png");
}

// One script shot at two sizes keeps both pictures apart.
TEST(ShotTest, NamesWithTheSizeGoToEachSizesFolder) {
    namespace fs = std::filesystem;
    const fs::path shots = fs::temp_directory_path() / fmt::format("vardel-shots-{}", ::getpid());
    for (const char* size : {"640x1136", "852x1136"}) {
        // Each size gets a rig of its own, which is gone before the next one starts.
        Rig rig{{.resources = std::getenv("VARDEL_RES_DIR"), .shots = shots.string(), .size = size}, {}};
        rig.launch();
        // {size} becomes the rig's size, such as 640x1136. "plain" has no placeholder, so both
        // sizes write the same plain.png.
        std::istringstream lines("shot sweep/{size}/town\nshot plain");
        for (std::string line; std::getline(lines, line);) run_command(rig, Words(line));
    }
    EXPECT_TRUE(fs::exists(shots / "sweep/640x1136/town.png"));
    EXPECT_TRUE(fs::exists(shots / "sweep/852x1136/town.png"));
    EXPECT_TRUE(fs::exists(shots / "plain.png"));
    EXPECT_FALSE(fs::exists(shots / "sweep/{size}"));
    fs::remove_all(shots);
}

TEST(TraceTest, ShowsRequestsAndRepliesWithTheSecretsMasked) {
    testing::internal::CaptureStdout();
    {
        // The inner block ends the rig before the captured output is collected.
        Rig rig{{.resources = std::getenv("VARDEL_RES_DIR"), .trace = true}, {}};
        for (const char* line : {"player", "until MainScene"}) run_command(rig, Words(line));
    }
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_THAT(trace, HasSubstr(R"(-> 901 {"account":"player01","password":"***"})"));
    EXPECT_THAT(trace, HasSubstr(R"("skey":"***")"));
    // The password must not turn up in the trace in any other place either.
    EXPECT_THAT(trace, testing::Not(HasSubstr("secret01")));
}

}  // namespace
}  // namespace drive
