// The scrolling list of one phase's tasks in the task hub's panel. A row shows the task's name and portrait, and
// either a lock or its stars; the first tap on a row selects it, showing the energy it costs and a start mark, and a
// second tap opens the task.
#pragma once

#include "core/Prelude.h"
#include "engine/TableView.h"

namespace vardel {

class TaskTableView : public Layer {
public:
    static constexpr float kRowWidth = 177, kRowHeight = 110, kViewHeight = 803;
    static constexpr int kPortraitTag = 10000, kNameTag = 20000, kEnergyTag = 30000, kStartTag = 40000;
    static constexpr int kStarTag = 1000;

    static Ref<TaskTableView> create() { return make<TaskTableView>(); }
    TaskTableView();

    void on_enter() override;
    void on_exit() override;

    /// A tap on row `index`, as the table and the tutorial give it.
    void touch_row(int index);
    int selected_row() const { return selected; }
    int last_unlocked_row() const { return lastUnlocked; }
    TableView* table() const { return table_; }

private:
    void build_row(Node& cell, int index);
    bool locked(int index) const;
    int task_id(int index) const;
    int icon(int index) const;
    Node* button_of(int index) const;
    void add_rating(Node& button, int index) const;
    void select(int index);
    void deselect(int index);
    void press(int index, bool down);
    void clamp_scroll();

    Value tasks_;
    int rowCount = 0;
    int selected = -1;
    int lastUnlocked = 0;
    bool opened = false;
    Weak<TableView> table_;
};

}  // namespace vardel
