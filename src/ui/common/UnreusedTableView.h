// A list that builds every row once and keeps it for as long as the list lives, and may refuse to be pulled past
// its ends.
#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/TableView.h"

namespace vardel {

class UnreusedTableView : public TableView {
public:
    static Ref<UnreusedTableView> create(TableSource source, Size viewSize, Direction direction = Direction::Vertical);
    UnreusedTableView(TableSource source, Size viewSize, Direction direction);

    /// "Eage bounched": true lets the list be pulled past its ends and spring back; false stops it at them.
    virtual bool getEageBounched() const { return eageBounched; }
    virtual void setEageBounched(bool bounces);

    /// Hears of a row that an ordinary list would put back for reuse.
    std::function<void(Node& cell)> on_cell_recycled;
    /// Only tells `on_cell_recycled`: this list never moves a cell out of sight, and nothing of its own calls this.
    void _moveCellOutOfSight(Node& cell);

protected:
    void did_scroll() override;

private:
    bool eageBounched = true;
};

}  // namespace vardel
