// How long the wardrobe takes to answer a tap on a card and to scroll its list, with a catalogue of 5,000 tops.
// `wardrobe_bench RES_DIR [ITEMS]` prints the times of the game's own work per frame; drawing is left out.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "core/ConfigManager.h"
#include "core/Json.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "scenes/wardrobe/ClothesTableView.h"
#include "ui/common/SpecialManager.h"

using namespace vardel;
using Clock = std::chrono::steady_clock;

namespace {

constexpr float kFrame = 1.f / 60;

/// The sample tree's tops, repeated under new ids until there are `count`, and its other parts as they are.
std::string long_catalogue(const std::string& tree, int count) {
    // The whole file is read as one string, then parsed into a list of items whose fields are
    // looked up by name.
    std::ifstream in(tree + "/conf/clothes");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const Value sample = JsonValue::parse(text).value_or(JsonValue()).to_value();
    Value table = Value::array();
    std::vector<Value> tops;
    // Items of part 3 are set aside as patterns to repeat; the items of other parts go straight
    // into the result, so they come before the tops.
    for (const Value& item : sample.items()) {
        (item["part"].as_int() == 3 ? tops : table.edit_items()).push_back(item);
    }
    // The patterns are used in turn and the ids count up from 30001: with 5,000 asked for, the
    // last id is 35000. The test for an empty list also keeps the remainder below from dividing by
    // zero.
    for (int n = 0; n < count && !tops.empty(); ++n) {
        Value top = tops[n % tops.size()];
        top.set("id", std::to_string(30000 + 1 + n));
        table.push(top);
    }
    return write_json(table);
}

// Collects one time per measured piece of work, in milliseconds, and sums them up in a line.
// Printing needs at least one time, since the mean divides by the count and the maximum is the
// last element.
struct Times {
    std::vector<double> ms;
    void add(Clock::duration took) { ms.push_back(std::chrono::duration<double, std::milli>(took).count()); }
    void print(const char* what) const {
        // Sorting a copy leaves the times in the order they were taken. The p95 is the element at
        // size * 95 / 100: index 190 of 200 taps, but index 19 of 20 openings, which is also their
        // maximum.
        std::vector<double> sorted = ms;
        std::ranges::sort(sorted);
        const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
        fmt::print("{:<28} {:>5} frames  mean {:7.3f} ms  p95 {:7.3f} ms  max {:7.3f} ms\n", what, sorted.size(), mean,
                   sorted[sorted.size() * 95 / 100], sorted.back());
    }
};

template <class F>
Clock::duration timed(F work) {
    const auto start = Clock::now();
    work();
    return Clock::now() - start;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: wardrobe_bench RES_DIR [ITEMS]\n");
        return 2;
    }
    const std::string tree = argv[1];
    // atoi gives 0 for a word that is not a number, and the catalogue then holds no tops.
    const int items = argc > 2 ? std::atoi(argv[2]) : 5000;

    // The process id in the name keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("wardrobe_bench_{}", getpid());
    std::filesystem::create_directories(folder / "conf");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the code below can read it.
    std::ofstream(folder / "conf/clothes") << long_catalogue(tree, items);
    files().add_search_folder(folder.string());
    files().add_search_folder(tree);
    stage().set_size({640, 1136});
    ConfigManager::Inst()->config();
    SpecialManager::Inst()->init();
    DataManager* store = DataManager::Inst();
    // These are the first two ids that long_catalogue gives out, so they exist once two or more
    // tops are asked for.
    store->getClothes()->init_with_json(JsonValue(Value::dict({{"3", Value::array({30001, 30002})}})));
    store->getPlayer()->phase = 5;

    Ref<ClothesScene> wardrobe;
    Times openings;
    // Each round builds a new wardrobe and puts it on the stage; the last one stays and serves the
    // taps and the scrolling below.
    for (int i = 0; i < 20; ++i) {
        openings.add(timed([&] {
            wardrobe = ClothesScene::create_with_type(2, 0, 0);
            stage().replace_scene(Scene::with(wardrobe));
            for (int frame = 0; frame < 3; ++frame) stage().tick(kFrame);
        }));
    }
    openings.print("opening and three frames");
    fmt::print("{} tops listed\n", store->getDataSource().size());

    // A card's middle, in stage points: the list hangs from the panel at the right edge.
    const Rect list = wardrobe->list()->table()->stage_bounds();
    // The y axis points up, so this lies 100 points below the list's upper edge.
    const Vec2 card{list.x + list.width / 2, list.top() - 100};

    Times taps;
    // The finger goes down and up at one point with no move between, and the same card is tapped
    // each time.
    for (int i = 0; i < 200; ++i) {
        taps.add(timed([&] {
            stage().touch_began(card);
            stage().touch_ended(card);
            stage().tick(kFrame);
        }));
    }
    taps.print("tap and the next frame");

    Times scroll;
    const Vec2 top{card.x, list.top() - 20}, bottom{card.x, list.y + 20};
    // One sweep drags from the bottom to the top in 30 moves, then lets the list run on for 30
    // frames. That makes 60 times a sweep and 2,400 in all; pressing and letting go are not timed.
    for (int sweep = 0; sweep < 40; ++sweep) {
        stage().touch_began(bottom);
        for (int step = 1; step <= 30; ++step) {
            scroll.add(timed([&] {
                // The float divisor matters: step 15 lands halfway, where whole-number division
                // would stay at the bottom until step 30.
                stage().touch_moved(bottom + (top - bottom) * (step / 30.f));
                stage().tick(kFrame);
            }));
        }
        stage().touch_ended(top);
        for (int coast = 0; coast < 30; ++coast) scroll.add(timed([] { stage().tick(kFrame); }));
    }
    scroll.print("scrolling");
    fmt::print("scrolled to {:.0f} of {:.0f}\n", -wardrobe->list()->table()->offset().y,
               wardrobe->list()->table()->content_size().height);

    stage().clear();
    stage().tick(kFrame);
    std::filesystem::remove_all(folder);
    return 0;
}
