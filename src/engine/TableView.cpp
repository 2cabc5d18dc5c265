/*
 * Keeps the running sum of the row sizes in edges_ and uses it to turn a scroll position into the
 * range of rows to hold. reload() measures the rows, and did_scroll() drops cells outside the
 * range and builds the missing ones. On top of ScrollView's touch handling, touched_ remembers the
 * row under the finger until a drag, a lift, a cancel or a reload clears it.
 */
#include "engine/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size view, Direction direction, TableSource source, Fill fill)
    : ScrollView(view, direction), source_(std::move(source)), fill_(fill) {}

void TableView::reload() {
    // The distance from the first row is what survives: if min_offset().y goes from -50 to -150,
    // an offset of -30 becomes -130.
    const float scrolled = loaded_ && is_reversed() ? offset().y - min_offset().y : 0;
    loaded_ = true;
    touched_.reset();
    for (const auto& [index, cell] : std::exchange(cells_, {})) cell->remove();

    edges_ = {0};
    for (int index = 0, rows = source_.count(); index < rows; ++index) {
        const Size size = source_.cell_size(index);
        edges_.push_back(edges_.back() + (is_vertical() ? size.height : size.width));
    }
    set_content_size(is_vertical() ? Size{width(), edges_.back()} : Size{edges_.back(), height()});
    set_offset(clamped(is_reversed() ? Vec2{0, min_offset().y + scrolled} : offset()));
}

// The position still comes from edges_, so a row whose size has changed needs reload().
void TableView::refresh_cell(int index) {
    if (Node* old = cell(index)) {
        old->remove();
        build_cell(index);
    }
}

Node* TableView::cell(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

void TableView::scroll_to_start() {
    stop_scrolling();
    set_offset(clamped(is_reversed() ? Vec2{0, min_offset().y} : Vec2{}));
}

void TableView::scroll_to_end() {
    stop_scrolling();
    set_offset(clamped(is_reversed() ? Vec2{} : min_offset()));
}

float TableView::distance_of(Vec2 point) const {
    return !is_vertical() ? point.x : is_reversed() ? edges_.back() - point.y : point.y;
}

int TableView::index_at(float distance) const {
    // With edges 0, 40, 100, 150 a distance of 40 gives 1, -5 gives -1 and 150 gives 3, so the
    // result can lie one outside the rows.
    return static_cast<int>(std::ranges::upper_bound(edges_, distance) - edges_.begin()) - 1;
}

void TableView::did_scroll() {
    // Which corner is nearer the first row depends on the direction, hence the min and max below.
    // An empty list gets a last of -1 and builds nothing.
    const float one_end = distance_of(-offset());
    const float other_end = distance_of(at(1, 1) - offset());
    // The source may have lost rows since the last reload.
    const int rows = std::min(count(), source_.count());
    const int first = keeps_all_ ? 0 : std::max(index_at(std::min(one_end, other_end)), 0);
    const int last = keeps_all_ ? rows - 1 : std::min(index_at(std::max(one_end, other_end)), rows - 1);

    std::erase_if(cells_, [&](const auto& entry) {
        const bool out_of_view = entry.first < first || entry.first > last;
        if (out_of_view) entry.second->remove();
        return out_of_view;
    });
    for (int index = first; index <= last; ++index) {
        if (!cells_.contains(index)) build_cell(index);
    }
}

void TableView::build_cell(int index) {
    const auto cell = Node::create();
    cells_[index] = cell;
    cell->set_size(source_.cell_size(index));
    // Rows of 40, 60 and 50 start at 110, 50 and 0 when reversed, and at 0, 40 and 100 otherwise.
    const float start = is_reversed() ? edges_.back() - edges_[index + 1] : edges_[index];
    container()->add_at(cell, is_vertical() ? Vec2{0, start} : Vec2{start, 0}, index);
    // Comes last, so the source can already find the cell by its index.
    source_.build(*cell, index);
}

bool TableView::on_touch_began(const Touch& touch) {
    if (!ScrollView::on_touch_began(touch)) return false;
    const int index = index_at(distance_of(container()->to_local(touch.location)));
    touched_ = cell(index) ? std::optional(index) : std::nullopt;
    if (touched_ && on_highlight) on_highlight(index);
    return true;
}

void TableView::on_touch_moved(const Touch& touch) {
    ScrollView::on_touch_moved(touch);
    if (has_touch_moved()) release_row();
}

void TableView::on_touch_ended(const Touch& touch) {
    // Read before release_row() clears it; after a drag it is already empty, so no tap follows.
    const auto tapped = touched_;
    ScrollView::on_touch_ended(touch);
    release_row();
    if (tapped && contains(touch.location) && on_tap) on_tap(*tapped);
}

void TableView::on_touch_cancelled(const Touch& touch) {
    ScrollView::on_touch_cancelled(touch);
    release_row();
}

void TableView::release_row() {
    // Cleared before the callback, so each highlight is released once.
    const auto index = std::exchange(touched_, {});
    if (index && on_unhighlight) on_unhighlight(*index);
}

}  // namespace engine
