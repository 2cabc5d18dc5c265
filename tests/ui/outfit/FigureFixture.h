// A small catalogue and the figure's pictures, loaded once for the whole test program, and a stage to draw on.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {

// Items that the tests wear. Numbers are texts, as in the real table.
inline constexpr auto kTestCatalogue = R"([
  {"id": "11001", "part": "1", "layer1": "11001", "layer2": "110012", "layer3": "", "z_order1": "430", "z_order2": "50"},
  {"id": "11002", "part": "1", "layer1": "11002", "z_order1": "430"},
  {"id": "11002", "part": "1", "layer1": "11001", "z_order1": "431"},
  {"id": "21001", "part": "2", "layer1": "", "layer2": "210012", "layer3": "", "z_order2": "60"},
  {"id": "21002", "part": "2", "layer1": "29999", "layer2": "21002", "z_order1": "70", "z_order2": "71"},
  {"id": "31001", "part": "3", "sub_part": "1", "layer1": "31001", "z_order1": "340"},
  {"id": "31002", "part": "3", "sub_part": "0", "layer1": "31002", "z_order1": "340"},
  {"id": "31003", "part": "3", "sub_part": "", "layer1": "31003", "z_order1": "340"},
  {"id": "41001", "part": "4", "layer1": "41001", "z_order1": "280"},
  {"id": "51001", "part": "5", "layer1": "51001", "z_order1": "200"},
  {"id": "61001", "part": "6", "layer1": "61001", "z_order1": "210"},
  {"id": "71001", "part": "7", "sub_part": "13", "layer1": "71001", "layer2": "710012", "layer3": "",
   "z_order1": "300", "z_order2": "40"},
  {"id": "81001", "part": "8", "layer1": "81001", "layer2": "810012", "layer3": "810013", "layer4": "810014",
   "z_order1": "60", "z_order2": "61", "z_order3": "62", "z_order4": "190"},
  {"id": "91001", "part": "9", "layer1": "90006", "layer2": "91001", "z_order1": "221", "z_order2": "222"},
  {"id": "91002", "part": "9", "layer1": "", "z_order1": "221"}
])";

/// Every picture but 29999, which a garment names and nobody drew.
inline const std::vector<std::string>& test_pictures() {
    // The static inside an inline function is built on the first call and shared by every source
    // that includes this header, so callers get a reference to one list.
    static const std::vector<std::string> all = {
        "1toufa/10000",   "1toufa/10009",   "1toufa/11001",      "1toufa/110012",     "1toufa/11002",
        "2waitao/20000",  "2waitao/210012", "2waitao/21002",     "3shangyi/30000",    "3shangyi/31001",
        "3shangyi/31002", "3shangyi/31003", "4kuzi/40000",       "4kuzi/400000",      "4kuzi/41001",
        "5wazi/50000",    "5wazi/51001",    "6xiezi/60000",      "6xiezi/61001",      "7shipin/70000",
        "7shipin/71001",  "7shipin/710012", "8bao/80000",        "8bao/81001",        "8bao/810012",
        "8bao/810013",    "8bao/810014",    "9zhuangrong/90000", "9zhuangrong/90006", "9zhuangrong/91001"};
    return all;
}

/// Writes the catalogue and the pictures into a folder of the search path, once.
inline void load_figure_resources() {
    // A function-local static is initialised once, so the lambda runs on the first call and later
    // tests merely check its result. A failure is remembered too: with false stored, later calls
    // fail the assertion below without trying again.
    static const bool loaded = [] {
        std::string folder = testing::TempDir() + "figureXXXXXX";
        // mkdtemp writes the unique name over the six X characters, so it needs the string's own
        // buffer, and `folder` holds the real path afterwards.
        if (!mkdtemp(folder.data())) return false;
        const auto write = [&](const std::string& path, const std::string& bytes) {
            // An output stream does not create folders, so the parents of paths such as
            // pic/clothesScene/clothes/1toufa/10000.png are made before the file is opened.
            const auto file = std::filesystem::path(folder) / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << bytes;
        };
        // Enough of a PNG for the engine to read its size: 900 by 1136.
        std::string png = "\x89PNG" + std::string(20, '\0');
        // Width ends at byte 19 and height at byte 23, high byte first: 0x0384 is 900 and 0x0470
        // is 1136. The string has 4 + 20 bytes, so index 23 is its last.
        png[18] = 0x03, png[19] = static_cast<char>(0x84), png[22] = 0x04, png[23] = 0x70;
        write("conf/clothes", kTestCatalogue);
        for (const std::string& name : test_pictures()) write("pic/clothesScene/clothes/" + name + ".png", png);
        write("pic/clothesScene/man/gj_man.png", png);
        write("pic/clothesScene/man/gj_lian.png", png);
        write("pic/house/house_shadow.png", png);
        // Blink frames exist for two make-up pictures, the bare face 90000 and 90006, which is the
        // first layer of garment 91001.
        for (const char* frame : {"_1", "_2", "_3"}) {
            write(std::string("pic/clothesScene/clothes/9zhuangrong/90000") + frame + ".png", png);
            write(std::string("pic/clothesScene/clothes/9zhuangrong/90006") + frame + ".png", png);
        }
        // The folder joins the search path after it has been filled and before the configuration
        // is asked for, so whatever is looked up from then on can be found there.
        files().add_search_folder(folder);
        ConfigManager::Inst()->config();
        return true;
    }();
    // ASSERT_TRUE leaves the enclosing function when it fails, which is why this function returns
    // void.
    ASSERT_TRUE(loaded);
}

// Gives each test a new scene with an empty sprite as the figure. DisplayManager is one shared
// object that outlives a test, so its blink and its current make-up number are put back here
// rather than inherited from the test before.
class FigureTest : public testing::Test {
protected:
    void SetUp() override {
        load_figure_resources();
        stage().replace_scene(scene);
        // One frame passes before the figure is added, so a scene change that waits for the next
        // frame is over by then.
        stage().tick(1.f / 60);
        figure = scene->add(Sprite::create(), 10);
        auto* display = DisplayManager::Inst();
        display->stopBlink();
        // 1 is no make-up number in the catalogue, so a test that still reads 1 knows that drawing
        // reported nothing.
        display->setCurZRId(1);
    }
    void TearDown() override {
        // The blink stops before the stage is cleared, so that it does not run on with a sprite
        // whose figure is gone.
        DisplayManager::Inst()->stopBlink();
        stage().clear();
    }

    // Names three fields and leaves the rest of the placement at its defaults; a test that wants
    // mirroring or another scale changes its own copy.
    OutfitPlacement at_centre() const { return {.container = figure, .x = 426, .y = 568}; }

    /// Each child of the figure as "tag:depth:picture number", in drawing order; untagged ones as "-:depth:name".
    std::vector<std::string> drawn() const {
        std::vector<std::string> shown;
        for (const auto& child : figure->children()) {
            std::string picture = child->shown_picture();
            // Keeps what lies between the last slash and the last dot: "1toufa/10009.png" becomes
            // "10009". An empty path stays empty, because npos + 1 wraps round to 0.
            const auto slash = picture.rfind('/');
            picture = picture.substr(slash + 1, picture.rfind('.') - slash - 1);
            shown.push_back((child->tag() == kNoTag ? std::string("-") : std::to_string(child->tag())) + ":" +
                            std::to_string(child->z()) + ":" + picture);
        }
        return shown;
    }

    // The fixture holds a reference to the scene, while `figure` is a plain pointer to a node
    // inside it and is good only as long as that node lives.
    Ref<Scene> scene = Scene::create();
    Node* figure = nullptr;
};

}  // namespace vardel
