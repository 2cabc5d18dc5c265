// The slide-in list of houses: each row the house's icon with its name, the price while it is not owned, and a tick
// on the house that is chosen. A tap chooses a house for the screen behind to show.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace vardel {

class HomeTableView : public Layer {
public:
    static constexpr Size kSize{157, 907.2f};
    static constexpr Size kRowSize{157, 189};
    static constexpr int kMarkDepth = 5;

    static Ref<HomeTableView> create();
    HomeTableView() = default;

    /// Reads the current house again, so that houses just bought lose their price; the chosen one stays chosen.
    void updateTableView();

    TableView* table() const { return table_view; }

private:
    bool init();
    void build_row(Node& cell, int index);
    void tap_row(int index);
    void put_mark(Node& row, int index);
    bool owns(int id) const;
    void hold_in_bounds();

    Weak<TableView> table_view;
    Value house_template;
    /// The owned house ids, read again for every row.
    Value owned_houses;
    std::string cur_house;
    int selected_id = 0;
    Ref<Sprite> mark_sprite;
    int house_count = 0;
    int touched_index = 0;
};

}  // namespace vardel
