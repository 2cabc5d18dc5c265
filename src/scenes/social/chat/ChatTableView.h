// The messages of the world chat window, oldest at the top; a touch on another player's name offers friendship.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/TableView.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

struct ChatItem;

class ChatTableView : public Layer, public OVMessageBoxDelegate {
public:
    static constexpr int kMostRows = 100;

    static Ref<ChatTableView> create() { return make<ChatTableView>(); }
    ChatTableView();

    void insertMessage();
    void config_cell(Node& cell, int row);
    void addfriend_callback_803();
    /// A confirmed question asks the author of the touched message to be a friend.
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    /// The stored message that a row shows: the newest hundred, newest last.
    static int message_index(int row, int count);
    static int row_count(int count);

    TableView* table() const { return table_; }
    void on_enter() override;
    void on_exit() override;

private:
    float row_height(int row) const;
    void show_newest();
    void touched(int row);

    TableView* table_;
    float last_height_ = 60;
};

}  // namespace vardel
