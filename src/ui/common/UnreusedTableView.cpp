/*
 * Sets the base list to keep all its cells, and holds the offset within the list's range while
 * pulling past the ends is off.
 */
#include "ui/common/UnreusedTableView.h"

namespace vardel {

Ref<UnreusedTableView> UnreusedTableView::create(TableSource source, Size viewSize, Direction direction) {
    auto table = make<UnreusedTableView>(std::move(source), viewSize, direction);
    table->reload();
    return table;
}

UnreusedTableView::UnreusedTableView(TableSource source, Size viewSize, Direction direction)
    : TableView(viewSize, direction, std::move(source)) {
    set_keeps_all_cells(true);
}

void UnreusedTableView::setEageBounched(bool bounces) {
    eageBounched = bounces;
    set_bounces(bounces);
}

void UnreusedTableView::_moveCellOutOfSight(Node& cell) {
    if (on_cell_recycled) on_cell_recycled(cell);
}

void UnreusedTableView::did_scroll() {
    // The offset is corrected before the base class reacts to the scroll, so it works from one
    // within range. Should set_offset lead back here, the offset already equals its clamped value
    // and the correction is not repeated.
    if (!eageBounched && offset() != clamped(offset())) set_offset(clamped(offset()));
    TableView::did_scroll();
}

}  // namespace vardel
