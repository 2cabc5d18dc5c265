// Makes the sample resource tree from its sources.
#include <fmt/core.h>

#include "figure/Figure.h"
#include "generator/Manifest.h"
#include "generator/Tables.h"
#include "generator/Text.h"
#include "generator/Tree.h"

int main(int argc, char** argv) {
    using namespace resources;
    // Exit code 2 means a wrong number of arguments, 1 a failure during the run.
    if (argc != 4) {
        fmt::print(stderr, "usage: make_resources SOURCES TREE STATE_FILE\n");
        return 2;
    }
    const std::string sources = argv[1];
    try {
        Plan plan;
        for (const auto& contribute : Contributor::all()) contribute(plan);
        add_figure(plan, sources + "/figure");
        add_tables(plan, sources + "/tables");
        const Art art(sources + "/art");
        for (const auto& name : files_below(sources + "/manifests")) {
            const auto file = sources + "/manifests/" + name;
            add_manifest(plan, art, read_file(file), file);
        }
        // The check needs the full plan, since tables may name files planned by any of the steps
        // above. A mistake stops the run before update_tree changes the tree.
        check_references(plan);
        // All other code only writes recipes, so only the renderer can change a picture unseen.
        const int made = update_tree(plan, argv[2], argv[3], read_file(sources + "/generator/Render.cpp"));
        fmt::print("{} of {} resources made\n", made, plan.outputs().size());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
