// The wardrobe's list of one part's clothes: a column of cards with icon, name, tags, price and marks. A tap puts
// the item on the working outfit or takes it off, and tells the wardrobe through notifications.
#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace vardel {

class ClothesTableView : public Layer {
public:
    static constexpr Size kCardSize{184, 193};
    static constexpr Size kViewSize{184, 829.9f};

    static Ref<ClothesTableView> create() { return make<ClothesTableView>(); }
    ClothesTableView();

    /// Shows the items now in the store's list for this part.
    void updateTableView(int part);
    /// The nothing-worn id of a part.
    static int updataClothes(int part);
    /// Reloads at the same scroll offset.
    void updateTableCell();
    /// Rebuilds the touched card and its neighbours, after their ownership changed.
    void clothesUpdateTableCell();
    /// The tutorial's tap on the first card.
    void clothesCallback();

    void on_enter() override;
    void on_exit() override;
    TableView* table() const { return table_view; }
    int shown_part() const { return part; }

private:
    static constexpr int kPartBadge = 0;
    static constexpr int kNewMarkTag = 74565;

    void build_card(Node& cell, int index);
    void tap_card(int index, bool from_tutorial);
    void show_badge(Node& container, int slot, int index);
    void drop_badge(int slot);
    void clamp_scroll();
    int badge_slot(int sub) const;

    float saved_offset_y = 0;
    TableView* table_view = nullptr;
    int part = 1;
    int touched_index = 0;
    /// The part's badge, then one for each accessory slot 11 to 20.
    std::array<Weak<Sprite>, 11> worn_badges;
};

}  // namespace vardel
