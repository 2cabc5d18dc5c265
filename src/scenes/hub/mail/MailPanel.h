// The mailbox: the player's mails in a scrolling list, each with its text, its attachments and buttons to take it
// or delete it. Mails of the order system can only be taken.
#pragma once

#include <cstdint>
#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

struct MailItem;

class MailPanel : public Layer {
public:
    static Ref<MailPanel> create() { return make<MailPanel>(); }
    MailPanel();

    void show_from(Vec2 point);
    void remove();
    /// The row height of a mail with this text: room for its lines and for its bytes at 48 a line, and at least room
    /// for the lines the text takes above the attachments.
    static float cell_height(const std::string& content);
    float calcCellHeight(int index) const;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

    // Nothing runs these: the panel comes and goes at once.
    void do_enter();
    void do_exit();

private:
    void config_cell(Node& row, int index);
    void on_mail_take(std::uint64_t id);
    void on_mail_delete(std::uint64_t id);
    void hanle_mail_oper(const Value& info);
    void display_reward_take(std::uint64_t id);
    void take_reward_done();
    void whether_mailbox_empty();
    void keyBackStatus() { set_back_armed(true); }

    prizes::BackKey back_{"MailPanel"};
    Layer* content_ = nullptr;
    Sprite* background_ = nullptr;
    TableView* table_ = nullptr;
    Vec2 from_;
};

}  // namespace vardel
