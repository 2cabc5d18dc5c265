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

    int selected_id() const { return selectedId; }
    int touched_index() const { return touchedIndex; }
    TableView* table() const { return tableView; }

private:
    bool init();
    void build_row(Node& cell, int index);
    void tap_row(int index);
    void put_mark(Node& row, int index);
    bool owns(int id) const;
    void hold_in_bounds();

    Weak<TableView> tableView;
    Value houseTemplate;
    std::string curHouse;
    int selectedId = 0;
    Ref<Sprite> markSprite;
    int houseCount = 0;
    int touchedIndex = 0;
};

}  // namespace vardel
