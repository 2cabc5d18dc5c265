// The panel on the right of the rankings: a title that switches between the duel ranking and the popularity ranking,
// the player's own plate under it, and the table of ranked players. One row, or the own plate, is selected; each
// change is posted, so that the screen dresses its mannequin in that player's outfit.
#pragma once

#include <deque>
#include <memory>
#include <variant>
#include <vector>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "scenes/social/ranking/RankListCell.h"

namespace vardel {

/// The list a ranking shows: the popularity profiles or the duel entries.
using RankSource = std::variant<std::vector<std::shared_ptr<ShowComp>>, std::vector<std::shared_ptr<CompetitionItem>>>;

class RankListView : public Layer {
public:
    static constexpr Size kCell{252, 106};
    static constexpr Size kRow{252, 96};
    static constexpr Size kTable{252, 686};
    static constexpr int kCellTag = 123;
    static constexpr int kHeldFrom = 7;
    static constexpr auto kPanel = "pic/ranklist/rl_panel.png";
    static constexpr auto kNotRanked = "pic/haoyoupaihang/weishangbang.png";
    static constexpr auto kEmptyText = "-* 暫無數據 *-";

    static Ref<RankListView> create() { return make<RankListView>(); }
    RankListView();

    /// The list shown, held as it was when it was set.
    virtual const RankSource& getDatasource() const { return source_; }
    virtual void setDatasource(RankSource source);

    /// Switches the ranking; the screen calls it once without a toggle, which shows the duel ranking.
    void onTitleToggle(Toggle* toggle = nullptr);
    void onSelfBarToggle();
    void tableCellTouched(int index);
    void onAddFriend(const Value& index);
    void tobeFriend_callback_803();

    void updateSelfPlate(int rank);
    Ref<Sprite> createPlate(int rank);
    void showEmptyTip();
    void hideEmptyTip();
    void showUpdateDays();
    void showSwitchTip();
    void reload();
    Ref<RankListCell> createItemCell(int index);

    bool shows_duel() const { return duel_; }
    /// -1 while the own plate is selected.
    int selected() const { return selected_; }
    int count() const;
    /// The selected row's entry, or the player's own.
    RankEntry picked() const;
    RankEntry entry(int index) const;
    RankEntry own_entry() const;
    TableView* table() const { return table_; }
    Toggle* self_toggle() const { return self_toggle_; }

    void on_enter() override;
    void on_exit() override;

private:
    void build_cell(Node& cell, int index);
    void post_selection() const;
    void mark_added(const std::string& id);
    /// The own index in the list shown; -1 when she is not in it, or the list has not arrived.
    int own_index() const;

    RankSource source_;
    bool duel_ = false;
    TableView* table_;
    int selected_ = 0;
    Weak<Toggle> self_toggle_;
    Weak<Node> empty_tip_;
    Weak<Sprite> days_tip_;
    Sprite* panel_;
    Weak<Menu> self_menu_;
    /// The players asked for friendship whose answers have not come, oldest first.
    std::deque<std::string> asked_;
};

}  // namespace vardel
