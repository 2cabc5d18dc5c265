/*
 * Proves that the reference checks notice a missing picture. Each case builds the figure's whole
 * plan, copies it without one file and expects the failure to name the table field, or the
 * picture, that is left without its file.
 */
#include <gmock/gmock.h>

#include "figure/Figure.h"
#include "generator/Tables.h"

namespace resources {
namespace {

/// The figure's plan without one of its files, and with the checks that the figure asks for.
Plan figure_without(const std::string& path) {
    Plan whole;
    add_figure(whole, FIGURE_SOURCES);
    Plan plan;
    for (const auto& [name, output] : whole.outputs()) {
        if (name != path) plan.add(name, output);
    }
    // The references are copied in full, including those that lead to the file left out; without
    // them the plan would have nothing to fail on.
    for (const auto& reference : whole.references()) plan.add_reference(reference);
    return plan;
}

// Turns the exception of a failed check into its text, so that success reads as an empty string.
std::string failures_of(const Plan& plan) try {
    check_references(plan);
    return {};
} catch (const std::exception& error) {
    return error.what();
}

TEST(References, TheCatalogueMayNameNoMissingPicture) {
    EXPECT_EQ(failures_of(figure_without("")), "");
    const std::pair<const char*, const char*> cases[] = {
        {"pic/clothesScene/clothes/3shangyi/31011.png", "\"layer1\" is 31011"},
        {"pic/clothesScene/clothes/8bao/810054.png", "\"layer4\" is 810054"},
        {"pic/clothesScene/icon/2waitao/icon21001.png", "\"id\" is 21001"},
        {"pic/clothesScene/clothes/9zhuangrong/90003_2.png", "90003_2.png"},
        {"pic/clothesScene/clothes/9zhuangrong/90009_3.png", "90009_3.png"},
        {"pic/clothesScene/label/17.png", "\"tag2\" is 17"},
    };
    for (const auto& [missing, reason] : cases) {
        EXPECT_THAT(failures_of(figure_without(missing)), testing::HasSubstr(reason)) << missing;
    }
}

}  // namespace
}  // namespace resources
