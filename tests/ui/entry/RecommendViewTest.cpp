// The referral panel's layout on its borrowed picture.
#include "../common/UiFixture.h"
#include "ui/entry/RecommendView.h"

namespace vardel {
namespace {

using RecommendViewLayout = UiTest;

TEST_F(RecommendViewLayout, TheLineSitsAtItsHeightBelowThePicturesTitleRibbon) {
    const auto view = RecommendView::create();
    const Node* line = find_text(view.get(), "填寫推薦人提供的推薦碼(可選)");
    ASSERT_NE(line, nullptr);
    const Node& panel = *line->parent();
    EXPECT_EQ(line->position(), panel.at(0.5f, 0.82f));
    // The panel drawing's ribbon, with its title, fills the top 64 points of the picture.
    constexpr float kRibbon = 64;
    EXPECT_LE(line->position().y + line->size().height / 2, panel.size().height - kRibbon);
}

}  // namespace
}  // namespace vardel
