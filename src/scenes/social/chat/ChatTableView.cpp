/*
 * Shows the stored chat messages as table rows and turns a tap on a row into a friend request. The
 * callbacks given to the table read the message list afresh on each call, so the rows follow the
 * stored data and the layer keeps no copy. A new-chat notification reloads the table and goes to
 * the newest row. A tap opens a yes/no box that carries the author's id, its confirmation sends
 * command 803, and the reply to that command brings up a toast.
 */
#include "scenes/social/chat/ChatTableView.h"

#include <algorithm>
#include <utility>

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/NetManager.h"
#include "ui/common/UnderlineLabel.h"

#include <fmt/format.h>

namespace vardel {

namespace {

constexpr Size kTable{480, 390};
constexpr int kMessageCommand = 803;
constexpr float kWidestLine = 446;
constexpr float kTextSize = 18;
constexpr Color kNameColor{112, 146, 192};
constexpr Color kShoutName{255, 0, 0};
constexpr Color kTextColor{108, 83, 96};

const std::vector<ChatItem>& messages() {
    return DataManager::Inst()->getChat()->getItems();
}

Font font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

// Measures by building a throwaway label, so the result fits the font and size the bubble's text
// is drawn with.
float text_width(const std::string& text) {
    return Label::create(text, font(kTextSize))->width();
}

}  // namespace

int ChatTableView::row_count(int count) {
    return std::min(count, kMostRows);
}

// With 130 stored messages, row 0 shows index 30 and row 99 shows index 129; up to a hundred, row
// and index are the same.
int ChatTableView::message_index(int row, int count) {
    return count > kMostRows ? row + count - kMostRows : row;
}

ChatTableView::ChatTableView() {
    TableSource source{
        .count = [] { return row_count(static_cast<int>(messages().size())); },
        .cell_size =
            [this](int row) {
                return Size{kTable.width, row_height(row)};
            },
        .build = [this](Node& cell, int row) { config_cell(cell, row); },
    };
    auto table = TableView::create(kTable, Direction::Vertical, std::move(source), TableView::Fill::TopDown);
    table->set_anchor({0.5f, 0});
    table->set_ignores_anchor(false);
    table_ = add(table);
    table_->on_tap = [this](int row) { touched(row); };
    set_size(kTable);
    table_->reload();
    show_newest();
}

void ChatTableView::show_newest() {
    // Offset (0, 0) sets the last row on the window's foot, even when the rows fall short of the window's height.
    table_->stop_scrolling();
    table_->set_offset({});
}

void ChatTableView::on_enter() {
    observe(notify::kNewChat, &ChatTableView::insertMessage);
    observe(reply_name(kMessageCommand), &ChatTableView::addfriend_callback_803);
}

void ChatTableView::on_exit() {
    stop_observing();
}

float ChatTableView::row_height(int row) const {
    const auto& all = messages();
    const int index = message_index(row, static_cast<int>(all.size()));
    // The list may differ from the one the table last counted. A row without a message takes the
    // height of the cell configured last, or 60 before there is one.
    if (index < 0 || index >= static_cast<int>(all.size())) return last_height_;
    // The 20 between the two heights is the second line of text. At 60 the bubble spans 2 to 32
    // and the name is centred at 45; at 80 it spans 2 to 52 and the name is centred at 65. The
    // limit must stay the one config_cell uses for its box.
    return text_width(all[index].chat) > kWidestLine ? 80 : 60;
}

void ChatTableView::config_cell(Node& cell, int row) {
    const auto& all = messages();
    const int index = message_index(row, static_cast<int>(all.size()));
    if (index < 0 || index >= static_cast<int>(all.size())) return;
    const ChatItem& message = all[index];
    const float height = row_height(row);
    last_height_ = height;
    const std::string& own = DataManager::Inst()->getLogin()->obtain_sid();
    // Messages without an id, and the player's own, get no underline; touched turns away the same
    // two cases.
    const bool someone_else = !message.id.empty() && message.id != own;

    // A name, like a message, is shown as text and never read as a format.
    auto name = UnderlineLabel::create(message.name + ":", DisplayManager::fangzhengFont(), 20);
    name->setBehindInterval(-6);
    name->setUnderlineSize(3);
    name->setUnderlineHeight(2);
    name->setUnderlineColor({112, 146, 192, 250});
    name->set_color(message.is_shout() ? kShoutName : kNameColor);
    name->setUnderlineEnabled(someone_else);
    if (someone_else) cell.user_value = message.id;
    Label* name_label = cell.add_anchored(name, {0, 0.5f}, {12, height - 15});
    if (message.is_shout()) {
        auto icon = Sprite::create("res/pic/panel/chat/notice.png");
        icon->set_scale(0.8f);
        cell.add_at(icon, {12 + name_label->width() + icon->width() / 2, height - 15});
    }

    const float width = text_width(message.chat);
    const bool long_text = width > kWidestLine;
    // The floor of 21 keeps the bubble of a very short message at least 31 wide once the margin of
    // 10 is added.
    const Size box = long_text ? Size{kWidestLine, 40} : Size{std::max(width, 21.f), 20};
    auto bubble = NineSlice::create("res/pic/panel/chat/text_bg.png", {box.width + 10, box.height + 10});
    bubble->set_centre({{11, 5}, {21, 19}});
    Node* placed = cell.add_anchored(bubble, {0, 0.5f}, {12, 2 + (box.height + 10) / 2});
    auto text = Label::create(message.chat, font(kTextSize), kTextColor, {box.width, box.height + 2}, HAlign::Left);
    placed->add_anchored(text, {0, 0.5f}, {11, placed->height() / 2});
}

// The reload comes first so that the offset applies to the new rows. A reader who had scrolled up
// is taken back to the newest message.
void ChatTableView::insertMessage() {
    table_->reload();
    show_newest();
    table_->set_touch_enabled(true);
}

void ChatTableView::touched(int row) {
    const auto& all = messages();
    const int index = message_index(row, static_cast<int>(all.size()));
    if (index < 0 || index >= static_cast<int>(all.size())) return;
    const ChatItem& message = all[index];
    if (message.id.empty() || message.id == DataManager::Inst()->getLogin()->obtain_sid()) return;
    const std::string question = fmt::format("是否添加 '{}' 為好友?", message.name);
    auto box = OVMessageBox::create_with_message(question.c_str(), this, OV_AVATAR_TYPE::None, OV_BUTTON_TYPE::YesNo);
    // The box keeps the id and not the row, because rows move while the question is open: with
    // more than a hundred messages stored, one more shifts each message up a row.
    box->user_value = message.id;
    box->show();
}

void ChatTableView::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    const std::string id = box->user_value.as_string();
    if (type == OV_BUTTON_TYPE::YesNo && tag == OV_BUTTON_TAGS::Confirm && !id.empty()) {
        NetManager::Inst()->send_message_803(id, MessageKind::FriendRequest);
    }
    // The box closes whichever button was pressed; only a confirmed question with an id has sent
    // anything by then.
    box->animation_out();
}

void ChatTableView::addfriend_callback_803() {
    // Every answer of the command is confirmed: the window is open only where no gift can be waiting for one.
    shell().toast("成功添加好友~!");
}

}  // namespace vardel
