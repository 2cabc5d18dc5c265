/*
 * Feeds small manifests to the generator and compares the text of the exception that comes back.
 * Each manifest goes into a new plan with one ready-made table, and the references are checked
 * only after the whole manifest is read.
 */
#include <gmock/gmock.h>

#include "generator/Manifest.h"
#include "generator/Tables.h"

namespace resources {
namespace {

/// Why the manifest was refused, or nothing.
std::string mistake_in(const std::string& manifest) try {
    // Static, so that the art is loaded once and shared by all the calls.
    static const Art art(std::string(FIGURE_SOURCES) + "/../art");
    Plan plan;
    // The second record names a picture that no manifest here makes, which gives the check on this
    // table something to refuse.
    plan.add_file("conf/table", R"([{"pic": "a.png"}, {"pic": "absent.png"}])", "table");
    add_manifest(plan, art, manifest, "test.txt");
    check_references(plan);
    return {};
} catch (const std::exception& error) {
    return error.what();
}

TEST(Manifest, AMistakeNamesItsFileAndLine) {
    EXPECT_EQ(mistake_in("# a comment\na.png 10x10 rect pink\n  + oval lemon 4x4\n"), "");
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\nb.png 10x10 nothing-such", "test.txt:3: "},
        {"a.png 10x10 rect\nb.png tall rect", "test.txt:2: "},
        {"a.png 10x10 rect\n\na.png 10x10 oval", "test.txt:3: a.png is already made by test.txt:1"},
        {"a.png 10x10 rect\n  + oval\nb.txt 10x10 rect", "test.txt:3: "},
        {"a.png 10x10 rect\ncheck conf/table pic {}", "test.txt:2: \"pic\" is absent.png in conf/table"},
        {"check conf/none pic {}", "test.txt:1: there is no table conf/none"},
    };
    for (const auto& [manifest, reason] : cases)
        EXPECT_THAT(mistake_in(manifest), testing::HasSubstr(reason)) << manifest;
}

}  // namespace
}  // namespace resources
