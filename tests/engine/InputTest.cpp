/*
 * Checks how the stage hands touches and the back key to layers, buttons, lists and edit boxes.
 * Callbacks write names into a shared list of events, and noted() returns them joined by spaces
 * and empties the list, so each expectation covers what happened since the last one. Positions are
 * stage coordinates with y pointing up, and rows are 100 high in the vertical lists, which lets a
 * tap's position be turned into a row by hand.
 */
#include "StageFixture.h"
#include "engine/Clip.h"
#include "engine/TableView.h"
#include "engine/TextInput.h"

namespace engine {
namespace {

// The three callbacks must be set before an event arrives, since calling an empty std::function
// throws.
struct Listener : Layer {
    std::function<void()> began, ended, back;
    bool on_touch_began(const Touch&) override {
        began();
        // Returning true claims the touch, so that its end is reported here too.
        return true;
    }
    void on_touch_ended(const Touch&) override { ended(); }
    void on_back() override { back(); }
};

class Input : public StageFixture {
protected:
    Listener* listen(Node* parent, const std::string& name, int z) {
        auto* listener = parent->add(make<Listener>(), z);
        listener->began = note(name);
        listener->ended = note(name + "-end");
        listener->back = note(name + "-back");
        listener->set_touch_enabled(true);
        // Without swallowing, the touch goes on to the nodes behind.
        listener->set_swallows_touches(false);
        listener->set_back_armed(true);
        return listener;
    }

    /// 300 high at the origin, of rows 100 high, each with a button on its left third.
    TableView* list(int rows, TableView::Fill fill = TableView::Fill::TopDown) {
        const TableSource source{[=] { return rows; },
                                 [](int) {
                                     return Size{300, 100};
                                 },
                                 [this](Node& cell, int index) {
                                     cell.add_at(button("button" + std::to_string(index)), {50, 50});
                                 }};
        auto* table = scene->add(TableView::create({300, 300}, Direction::Vertical, source, fill));
        table->on_tap = [this](int index) { events.push_back("row" + std::to_string(index)); };
        table->reload();
        return table;
    }
};

TEST_F(Input, TouchGoesInReverseDrawingOrderUntilOneSwallows) {
    Listener* parent = listen(scene, "parent", 0);
    // A negative z draws this child before its parent, so it hears the touch after the parent.
    listen(parent, "behind", -1);
    listen(parent, "first", 0);
    listen(parent, "second", 0);
    stage().touch_began({});
    EXPECT_EQ(noted(), "second first parent behind");

    // Swallowing switched on during the callback already counts for this touch: "behind" hears
    // nothing. The new callback notes no name, so "parent" is missing from the list.
    parent->began = [=] { parent->set_swallows_touches(true); };
    tap({});
    EXPECT_EQ(noted(), "second first second-end first-end parent-end");
}

TEST_F(Input, HiddenDisabledOrClippedButtonsTakeNothing) {
    scene->add(button("below"));
    Node* holder = scene->add(ClipRect::create({0, 0, 20, 20}));
    Menu* menu = holder->add(Menu::at_origin({button("above")}));
    tap({10, 10});
    // This point is outside the 20 by 20 window, so the clipped part of "above" lets the touch
    // through.
    tap({30, 30});
    menu->set_enabled(false);
    tap({10, 10});
    // Enabled again, so that only the hidden holder can explain the last "below".
    menu->set_enabled(true);
    holder->set_visible(false);
    tap({10, 10});
    EXPECT_EQ(noted(), "above below below below");
}

TEST_F(Input, AChildOutsideItsParentsBoundsCanBeHit) {
    Node* parent = scene->add_at(Node::create(), {100, 100});
    parent->add_at(Menu::at_origin({button("outside")}), {300, 300});
    // The parent's 100 plus the child's 300 gives 400, far outside the parent's own box.
    tap({400, 400});
    EXPECT_EQ(noted(), "outside");
}

TEST_F(Input, AButtonFiresOnlyOnAReleaseInside) {
    scene->add(Menu::create({button("fired")}));
    drag(scene->middle(), {0, 0});
    stage().touch_began(scene->middle());
    EXPECT_EQ(noted(), "");
    stage().touch_ended(scene->middle());
    EXPECT_EQ(noted(), "fired");
}

TEST_F(Input, BackActsOnceOnTheFrontMostArmedNode) {
    listen(scene, "screen", 0);
    Listener* panel = listen(scene, "panel", 1);
    // The panel removes itself inside its own callback. The same press must not go on to the
    // screen.
    panel->back = [=] { panel->remove(); };
    stage().press_back();
    EXPECT_EQ(noted(), "");
    stage().press_back();
    EXPECT_EQ(noted(), "screen-back");
}

TEST_F(Input, AListHoldsOnlyRowsInViewAndScrollsFromItsButtons) {
    TableView* table = list(5000);
    tap({200, 250});
    // The drag starts on a button and still scrolls. It moves the list up by 200, two rows, so row
    // 2 is now at the top.
    drag({50, 50}, {50, 250});
    frames(60);
    tap({50, 250});
    // Row 1 and its button stand here, above the 300 high window, and must not react.
    tap({50, 350});
    EXPECT_EQ(noted(), "row0 button2");
    EXPECT_LE(table->container()->children().size(), 5u);

    // Reloading keeps the offset: the same spot is still row 2.
    table->reload();
    tap({200, 250});
    EXPECT_EQ(noted(), "row2");
}

TEST_F(Input, AListSpringsBackAndMayBeClampedInsideItsOwnCallback) {
    TableView* table = list(10, TableView::Fill::BottomUp);
    // The list already rests at its bottom end, so the drag pulls it beyond, and it needs some
    // frames to spring back.
    drag({200, 50}, {200, 250});
    EXPECT_GT(table->offset().y, 0);
    frames(60);
    EXPECT_EQ(table->offset().y, 0);

    table->on_scroll = [&] {
        events.push_back("scrolled");
        // Setting the offset inside the callback must not call it again without end: "scrolled" is
        // noted once. The 80 is clamped to 0, which puts row 0 under the tap.
        table->set_offset(table->clamped(table->offset()));
    };
    table->set_offset({0, 80});
    tap({200, 50});
    EXPECT_EQ(noted(), "scrolled row0");
}

TEST_F(Input, ASidewaysListOfRowsOfTwoWidthsFindsTheRowUnderTheFinger) {
    const TableSource source{[] { return 10; },
                             [](int index) {
                                 return Size{index % 2 ? 200.f : 100.f, 300};
                             },
                             [](Node&, int) {}};
    auto* table = scene->add(TableView::create({300, 300}, Direction::Horizontal, source));
    table->on_tap = [this](int index) { events.push_back("row" + std::to_string(index)); };
    table->reload();
    // Five rows of 100 and five of 200 make 1500.
    EXPECT_EQ(table->content_size(), Size(1500, 300));
    for (const float x : {50.f, 150.f, 290.f}) tap({x, 150});
    // Rows 0 to 3 start at 0, 100, 300 and 400. After moving by 300, x 50 is 350 in the list, row
    // 2, and x 150 is 450, row 3.
    table->set_offset({-300, 0});
    for (const float x : {50.f, 150.f}) tap({x, 150});
    EXPECT_EQ(noted(), "row0 row1 row1 row2 row3");
}

TEST_F(Input, AnEditBoxCountsAndDeletesWholeCharacters) {
    auto* box = scene->add(EditBox::create({200, 40}, "", {}));
    box->set_max_length(3);
    tap({0, 0});
    ASSERT_EQ(stage().focus(), box);
    // The limit of three characters cuts off the last one, and deleting removes é whole, though
    // UTF-8 stores it in more than one byte.
    box->insert("a小é雨");
    box->delete_backward();
    EXPECT_EQ(box->text(), "a小");
    tap({500, 500});
    EXPECT_EQ(stage().focus(), nullptr);
}

}  // namespace
}  // namespace engine
