// How long a dressed girl takes to draw without a GPU, and how much picture memory she keeps.
// `figure_bench RES_DIR [FRAMES]` draws the wardrobe's figure in a full outfit, the first frame apart.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "core/ConfigManager.h"
#include "data/Outfit.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Stage.h"
#include "platform/SdlGraphics.h"
#include "ui/outfit/OutfitRenderer.h"

using namespace vardel;
using Watch = std::chrono::steady_clock;

namespace {

/// A full outfit: every part, a coat over a top, the four-layer bag and five accessories.
OutfitDictionary full_outfit() {
    OutfitDictionary suit = outfit::bare();
    for (const int id : {11007, 21004, 31079, 41009, 51005, 61080, 81005, 90006}) suit.set(outfit::part_of(id), id);
    for (const int id : {71002, 72001, 73001, 75002, 76001}) {
        suit.edit(outfit::kAccessoryPart).set(outfit::catalogue_record(id)["sub_part"].as_int(), id);
    }
    return suit;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: figure_bench RES_DIR [FRAMES]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    files().add_search_folder(argv[1]);
    const auto graphics = platform::SdlGraphics::headless();
    host().graphics = graphics;
    stage().set_size({640, 1136});
    ConfigManager::Inst()->config();

    auto scene = Scene::create();
    const Vec2 centre = stage().size().at(0.5f, 0.5f);
    OutfitRenderer::draw_body({.container = scene, .x = centre.x, .y = centre.y});
    const OutfitDrawing drawing = OutfitRenderer::draw_outfit(
        full_outfit(), {.container = scene, .x = centre.x, .y = centre.y}, {.bag_layer4 = true});
    stage().replace_scene(scene);
    stage().tick(1.f / 60);

    const auto draw = [&] { graphics->capture(stage().size(), [&] { scene->render(*graphics, {}); }); };
    const auto start = Watch::now();
    draw();
    const double first = std::chrono::duration<double, std::milli>(Watch::now() - start).count();
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto began = Watch::now();
        draw();
        ms.push_back(std::chrono::duration<double, std::milli>(Watch::now() - began).count());
    }
    std::ranges::sort(ms);
    fmt::print("{} layers of clothes over the body and face\n", drawing.sprites.size());
    fmt::print("first frame {:.1f} ms; then {} frames, mean {:.2f} ms, p95 {:.2f} ms\n", first, ms.size(),
               std::accumulate(ms.begin(), ms.end(), 0.0) / ms.size(), ms[ms.size() * 95 / 100]);
    stage().clear();
    return 0;
}
