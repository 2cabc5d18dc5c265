// A list that builds every row once and keeps it for as long as the list lives, and may refuse to be pulled past
// its ends.
#pragma once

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

protected:
    void did_scroll() override;

private:
    bool eageBounched = true;
};

}  // namespace vardel
