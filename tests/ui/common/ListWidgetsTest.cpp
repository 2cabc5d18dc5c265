// The underline label, the slider bar and the list that keeps all its rows.
#include <cmath>

#include "UiFixture.h"
#include "ui/common/SliderBar.h"
#include "ui/common/UnderlineLabel.h"
#include "ui/common/UnreusedTableView.h"

namespace vardel {
namespace {

class ListWidgets : public UiTest {};

TEST_F(ListWidgets, TheUnderlineRunsUnderTheTextFromItsIntervals) {
    auto label = UnderlineLabel::create("小薇", "", 24);
    label->setBehindInterval(-6);
    label->setUnderlineSize(3);
    label->setUnderlineHeight(2);
    const Rect line = label->underline();
    EXPECT_FLOAT_EQ(line.x, 0);
    EXPECT_FLOAT_EQ(line.right(), label->width() - 6);
    // The height setting places the middle of the line: 3 thick about 2, it covers 0.5 to 3.5.
    EXPECT_FLOAT_EQ(line.centre().y, 2);
    EXPECT_FLOAT_EQ(line.height, 3);
    label->setUnderlineEnabled(false);
    EXPECT_TRUE(label->underline().empty());
}

// Past either end the slider loses the overscrolled share of its length while its outer edge stays
// on the end of the bar. At -0.2 it is 99 * 0.8 = 79.2 long and centred at -406 - 9.9 = -415.9, so
// its left edge is at -455.5, half of 911.
TEST_F(ListWidgets, TheSliderShortensPastEitherEndAndNeverBelowNothing) {
    auto bar = SliderBar::createSliderBar("res/pic/common/btn_confirm.png", "res/pic/common/btn_cancel.png", {911, 11},
                                          {99, 25});
    NineSlice* slider = bar->getSliderSprite();
    // The slider's centre runs from -406 to 406, half its full length short of the bar's ends.
    const float start = 99 / 2.f - 911 / 2.f, end = 911 / 2.f - 99 / 2.f;
    struct Case {
        float value, width, x;
    };
    // The order counts, since the bar carries its length from one value to the next.
    const Case cases[] = {
        {0, 99, start},
        {-0.2f, 99 * 0.8f, start - 0.2f * 99 / 2},
        {1.5f, 99 * 0.5f, end + 0.5f * 99 / 2},
        {0.5f, 99 * 0.5f, (start + end) / 2},  // Keeps the length that the last overscroll gave it.
        {-7, 0, start - 99 / 2.f},
        {9, 0, end + 99 / 2.f},
    };
    for (const Case& each : cases) {
        bar->setValue(each.value);
        EXPECT_NEAR(slider->width(), each.width, 1e-3) << each.value;
        EXPECT_NEAR(slider->x(), each.x, 1e-3) << each.value;
        EXPECT_GE(slider->width(), 0);
    }
    // A value that is not a number moves nothing: the slider stays where 9 left it, at 455.5.
    bar->setValue(std::nanf(""));
    EXPECT_NEAR(slider->x(), end + 99 / 2.f, 1e-3);
}

TEST_F(ListWidgets, TheUnreusedTableBuildsEveryRowOnceAndKeepsThem) {
    int built = 0;
    int rows = 12;
    TableSource source{[&] { return rows; }, [](int) { return Size(200, 100); }, [&](Node&, int) { ++built; }};
    auto* table = scene->add_at(UnreusedTableView::create(source, {200, 300}), {100, 100});
    frames(1);
    EXPECT_EQ(built, 12) << "rows out of view are built too";
    for (int row = 0; row < rows; ++row) EXPECT_NE(table->cell(row), nullptr) << row;
    table->set_offset(table->min_offset() + Vec2(0, 500));
    frames(5);
    // Scrolling by five rows' height brings other rows into view, and none is built again.
    EXPECT_EQ(built, 12);
    EXPECT_NE(table->cell(0), nullptr);

    // Putting a row out of sight only tells the listener: the row keeps its cell.
    int told = 0;
    table->on_cell_recycled = [&](Node&) { ++told; };
    table->_moveCellOutOfSight(*table->cell(3));
    EXPECT_EQ(told, 1);
    EXPECT_NE(table->cell(3), nullptr);
}

// Six rows of 100 make 600 in a 300 high view, so there is something to scroll. Without bouncing,
// an offset 80 past an end is brought back to it at once; with bouncing it stands as set, and no
// frame runs here that could pull it back.
TEST_F(ListWidgets, WithoutBouncingTheTableStopsAtItsEnds) {
    TableSource source{[] { return 6; }, [](int) { return Size(200, 100); }, [](Node&, int) {}};
    auto* table = scene->add_at(UnreusedTableView::create(source, {200, 300}), {100, 100});
    table->setEageBounched(false);
    table->set_offset(table->max_offset() + Vec2(0, 80));
    EXPECT_EQ(table->offset(), table->max_offset());
    table->set_offset(table->min_offset() - Vec2(0, 80));
    EXPECT_EQ(table->offset(), table->min_offset());
    table->setEageBounched(true);
    table->set_offset(table->max_offset() + Vec2(0, 80));
    EXPECT_EQ(table->offset(), table->max_offset() + Vec2(0, 80));
}

}  // namespace
}  // namespace vardel
