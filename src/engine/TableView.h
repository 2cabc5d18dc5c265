// A scrolling list that holds only the rows in view.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ScrollView.h"

namespace engine {

struct TableSource {
    std::function<int()> count;
    std::function<Size(int index)> cell_size;
    /// Fills an empty cell of that size, whose origin is its lower left corner.
    std::function<void(Node& cell, int index)> build;
};

/// Rows are built anew whenever they come into view, so look them up by index rather than keeping them.
/// Nothing is built before the first reload(), which also scrolls to the first row.
class TableView : public ScrollView {
public:
    enum class Fill { TopDown, BottomUp };
    static Ref<TableView> create(Size view, Direction direction, TableSource source, Fill fill = Fill::TopDown) {
        return make<TableView>(view, direction, std::move(source), fill);
    }
    TableView(Size view, Direction direction, TableSource source, Fill fill = Fill::TopDown);

    /// Counts and builds the rows again. The list stays as far from its first row as it was, within its limits.
    void reload();
    /// Builds one row again, if it is in view.
    void refresh_cell(int index);
    /// Null while the row is out of view.
    Node* cell(int index) const;
    int count() const { return static_cast<int>(edges_.size()) - 1; }
    void scroll_to_start();
    void scroll_to_end();
    /// Builds every row and drops none.
    void set_keeps_all_cells(bool keeps) { keeps_all_ = keeps; }

    /// A tap on a row; and the finger going down on it, and leaving it again by a drag or by lifting.
    std::function<void(int index)> on_tap;
    std::function<void(int index)> on_highlight;
    std::function<void(int index)> on_unhighlight;

    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_touch_cancelled(const Touch& touch) override;

protected:
    void did_scroll() override;

private:
    bool is_vertical() const { return direction() != Direction::Horizontal; }
    bool is_reversed() const { return is_vertical() && fill_ == Fill::TopDown; }
    /// How far a point of the container lies from the first row's outer edge.
    float distance_of(Vec2 point) const;
    int index_at(float distance) const;
    void build_cell(int index);
    void release_row();

    TableSource source_;
    Fill fill_;
    std::vector<float> edges_{0};
    std::map<int, Ref<Node>> cells_;
    std::optional<int> touched_;
    bool keeps_all_ = false;
    bool loaded_ = false;
};

}  // namespace engine
