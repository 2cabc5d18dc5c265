// The ranked list of the friends screen. A touched row becomes the selected one and is announced by notification.
#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"
#include "data/ShowComp.h"
#include "engine/TableView.h"

namespace vardel {

class FriendsListView : public Layer {
public:
    static constexpr Size kRow{304, 110};

    static Ref<FriendsListView> create() { return make<FriendsListView>(); }
    FriendsListView();

    void seleted_cell(int index);
    void unseleted_cells();
    void update_selected_cell();
    void reload_all();
    int selected() const { return selected_; }

    /// What a row's send button does.
    std::function<void(const std::string& id)> on_send_energy;

    // Shared with the player's own row.
    static void add_ranking_num(Node& node, int rank, bool selected);
    static std::string num_sprite(int digit);
    static void add_name(Node& node, const std::string& name, bool selected);
    static void add_flag(Node& node, bool selected);
    static void add_collected(Node& node, int collected, bool selected);
    void add_send_button(Node& node, const std::string& id, bool selected);

    void on_enter() override;

private:
    void build_row(Node& cell, int index);
    void redraw(int index);

    TableView* table_;
    Profiles list_;
    int selected_ = -1;
};

}  // namespace vardel
