// The cut-away company building that opens over the task hub: a floor a row, reception at the bottom and roof at the
// top. Coins pop up over the staff now and then; a tap on a floor picks one up, the reception's button takes the
// coffers' income, and the roof's packs give the phase's rewards. A tap outside the building closes it.
#pragma once

#include "core/Prelude.h"
#include "ui/common/UnreusedTableView.h"

namespace vardel {

class FloorCell;
class TopFloorCell;

class BuildingView : public Layer {
public:
    static constexpr float kRowWidth = 558, kRowHeight = 197, kTableWidth = 578;

    static Ref<BuildingView> create(int phase);
    explicit BuildingView(int phase);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

    void update_produce(float);
    void update_coffers();
    void go_back();
    int row_count() const { return phase + 3; }
    FloorCell* floor(int index) const;
    TopFloorCell* roof() const;
    UnreusedTableView* table() const { return table_view; }

private:
    /// Floors count from the reception up; the table counts its rows from the top. Either way round.
    int visual(int index) const;
    void build_row(Node& cell, int index);
    void touch_row(int index);
    void nc_collect_coin();
    void nc_take_income();
    void nc_collect_coin_201();
    void nc_take_income_203();

    int back_count = 0;
    Weak<UnreusedTableView> table_view;
    int phase = 0;
};

}  // namespace vardel
