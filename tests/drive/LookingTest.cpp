/*
 * Checks the commands that inspect a screen for bad text: too little contrast, text cut off or
 * past its frame, and texts that overlap or are covered. Each test puts labels and layers on a
 * form over a white ground, then plays a script. What "look" finds comes back as the failure text,
 * naming the text, its box and the reason, so an empty string means that nothing was found.
 * "flagged" turns this round and fails when there is no finding, while shots only count what they
 * find.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "drive/Commands.h"
#include "engine/Clip.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TableView.h"
#include "engine/TextInput.h"
#include "platform/Bitmap.h"

namespace drive {
namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

/// A panel of the game's own, which the checks name.
class Form : public Layer {};
// A second panel, laid over the form to show that text behind another panel is not reported as
// hidden.
class Popup : public Layer {};

class LookingTest : public testing::Test {
protected:
    LookingTest() {
        namespace fs = std::filesystem;
        fs::create_directories(pictures_ / "pic/look");
        // The plate is dark grey, 120 by 60, the size that the frame finding quotes.
        platform::Bitmap(120, 60, {.b = 40, .g = 40, .r = 40, .a = 255}).save_png(pictures_ / "pic/look/plate.png");
        files().add_search_folder(pictures_.string());
        rig.launch();
        stage().replace_scene(Scene::create());
        rig.frame();
        // The white ground gives every label without a plate a known background to be measured
        // against.
        stage().running_scene()->add(ColorLayer::create(kWhite));
        form = stage().running_scene()->add(make<Form>());
    }
    ~LookingTest() override { std::filesystem::remove_all(pictures_); }

    /// Returns why the script failed, or nothing.
    std::string play(const std::string& script) try {
        // A frame runs first, so that nodes just added are in place before a command looks at
        // them.
        rig.frame();
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) run_command(rig, Words(line));
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }

    Label* text(const std::string& words, Vec2 at, Color colour = kBlack, Node* into = nullptr) {
        return (into ? into : form)->add_at(Label::create(words, {.size = 30}, colour), at);
    }

    const std::filesystem::path pictures_ =
        std::filesystem::temp_directory_path() / fmt::format("vardel-look-{}", ::getpid());
    // Shots go into the pictures folder, so the destructor removes them too. pictures_ must be
    // declared first, since this initializer reads it.
    Rig rig{{.resources = std::getenv("VARDEL_RES_DIR"), .shots = pictures_.string()}, {}};
    Form* form = nullptr;
};

// The name form's box as the game builds it: its white guest name on a white field.
TEST_F(LookingTest, WhiteOnWhiteIsNamedWithItsFigureAndBox) {
    auto* box = form->add_at(EditBox::create({380, 44}, "", {.size = 36}), {320, 700});
    // White on white gives the lowest ratio there is, 1.00:1.
    box->set_text_color(kWhite);
    box->set_text("遊客10031");
    EXPECT_THAT(play("look legible"), AllOf(HasSubstr("legible: the screen Form \"遊客10031\" ["),
                                            HasSubstr("stands at 1.00:1, #FFFFFF on #FFFFFF")));
    // "flagged" passes because the finding exists; ~ matches part of the text.
    EXPECT_EQ(play("flagged legible ~遊客"), "");
    EXPECT_EQ(play("look inside apart"), "");
}

TEST_F(LookingTest, ContrastCountsTheOutlineOrTheStrongerFill) {
    text("black", {320, 900});
    text("outlined", {320, 800}, kWhite)->set_outline(kBlack, 2);
    form->add_at(ColorLayer::create({40, 40, 40}, {300, 60}), {170, 470});
    // The fill equals the plate behind it, so the white outline alone makes this legible.
    text("pale ring", {320, 500}, {40, 40, 40})->set_outline(kWhite, 2);
    EXPECT_EQ(play("look legible"), "");
    // 178 is B2 in hexadecimal, hence the "#B" looked for in the report.
    text("grey", {320, 300}, {178, 176, 176});
    EXPECT_THAT(play("look legible"), AllOf(HasSubstr("\"grey\""), HasSubstr(":1, #B"), HasSubstr(" on #FFFFFF")));
    EXPECT_THAT(play("flagged legible black"), HasSubstr("legible finds nothing wrong with black"));
}

TEST_F(LookingTest, TextMayNotRunPastTheScreenAClipOrItsPlate) {
    // The label is centred at x 20, so its left half runs off the screen.
    text("off the edge", {20, 900});
    // The text inside is wider than this 60 by 60 window and loses both ends.
    auto* clip = form->add_at(ClipRect::create({{0, 0}, {60, 60}}), {300, 700});
    text("clipped", {30, 30}, kBlack, clip);
    form->add_at(Sprite::create("pic/look/plate.png"), {320, 400});
    // The label is the plate's sibling, not its child, so the frame is found by where the two
    // stand. The plate's centre 320, 400 less half its size gives the corner 260, 370.
    text("too long for it", {320, 400}, kWhite);
    const std::string found = play("look inside");
    EXPECT_THAT(found, HasSubstr("\"off the edge\""));
    EXPECT_THAT(found, HasSubstr("px past the screen's edge"));
    EXPECT_THAT(found, HasSubstr("\"clipped\""));
    EXPECT_THAT(found, HasSubstr("by the window of ClipRect [300 700 60x60]"));
    EXPECT_THAT(found, HasSubstr("past its frame pic/look/plate.png [260 370 120x60]"));
}

TEST_F(LookingTest, AListCutsItsRowsOnlyAlongItsWay) {
    const auto build = [](Node& cell, int index) {
        cell.add_at(Label::create(fmt::format("row {}", index), {.size = 30}, kBlack), {100, 50});
    };
    const TableSource rows{[] { return 10; }, [](int) { return Size{200, 100}; }, build};
    // A height of 250 shows two and a half rows and cuts the third through its text. A vertical
    // list does this whenever it scrolls, so it is no finding.
    form->add_at(TableView::create({200, 250}, Direction::Vertical, rows), {220, 300})->reload();
    EXPECT_EQ(play("look inside"), "");
}

TEST_F(LookingTest, TextsApartAndUnhiddenButBehindAPanel) {
    text("first", {320, 900});
    text("second", {340, 905});
    text("half hidden", {320, 600});
    // Added after the label and so drawn over it, covering its right part from x 330.
    form->add_at(ColorLayer::create({200, 60, 60}, {60, 60}), {330, 570});
    text("behind", {320, 300});
    // This covers "behind" in the same way, but from another panel, as an open box would.
    stage().running_scene()->add(make<Popup>())->add_at(ColorLayer::create({60, 60, 200}, {80, 80}), {330, 260});
    const std::string found = play("look apart");
    EXPECT_THAT(found, HasSubstr("\"second\""));
    EXPECT_THAT(found, HasSubstr("overlaps \"first\""));
    EXPECT_THAT(found, HasSubstr("\"half hidden\""));
    EXPECT_THAT(found, HasSubstr("hidden under ColorLayer [330 570 60x60]"));
    EXPECT_THAT(found, testing::Not(HasSubstr("behind")));
}

TEST_F(LookingTest, ShotsCheckWhatIsOnAndCountIt) {
    text("faint", {320, 600}, {250, 250, 250});
    // The shot succeeds in spite of the faint text and adds its finding to the rig's count.
    EXPECT_EQ(play("checks legible\nshot look/one"), "");
    EXPECT_EQ(rig.findings, 1);
    // The count stays at 1: the second shot checks nothing, and the third runs checks that faint
    // text does not fail.
    EXPECT_EQ(play("checks off\nshot look/two\nchecks inside apart\nshot look/three"), "");
    EXPECT_EQ(rig.findings, 1);
    EXPECT_THAT(play("checks sharp"), HasSubstr("the checks are legible, inside and apart"));
}

}  // namespace
}  // namespace drive
