/*
 * Shows the system messages as a letter list and sends the player's answer to each. A tap passes
 * its row through agreedCallBack or deleteCallBack to answer, which sends the message's id in
 * request 805. The list is not touched at that point: the reply brings _805CallBack, which builds
 * the rows again from the store in DataManager.
 */
#include "scenes/social/MessageLayer.h"

#include <fmt/format.h>

#include "core/DisplayManager.h"
#include "data/DataManager.h"
#include "data/MessageComp.h"
#include "net/NetManager.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {

namespace {

// Gives a reference to the store's own list rather than a copy, so a row index holds only as long
// as that list does not change.
const std::vector<MessageItem>& messages() {
    return DataManager::Inst()->getMessage()->messages();
}

std::string body_of(const MessageItem& message) {
    // The sender's name goes in as an argument, so that signs in it stay text.
    switch (message.type) {
        case MessageItem::kFriendRequest:
            return fmt::format("{}希望加您為好友,希望您能同意.", message.sender);
        case MessageItem::kEnergyGift:
            return fmt::format("您的好友{}贈送了您體力,請前往好友界面領取~!", message.sender);
        case MessageItem::kRemoved:
            return fmt::format("{}刪除了您的好友.", message.sender);
        default:
            // An unknown kind gets an empty text but keeps its row, with the title and the delete
            // button.
            return {};
    }
}

}  // namespace

Ref<Scene> MessageLayer::scene() {
    auto layer = make<LetterScene>(MessageTableView::create(), "MessageLayer", [] {
        social::click("消息界面", "点击返回");
        social::fade_to(HaoyouScene::scene());
    });
    return Scene::with(layer);
}

MessageTableView::MessageTableView()
    : LetterList(DisplayManager::Inst()->halfW() - 265, [] { return static_cast<int>(messages().size()); }) {}

void MessageTableView::on_enter() {
    LetterList::on_enter();
    observe(reply_name(805), &MessageTableView::_805CallBack);
}

void MessageTableView::on_exit() {
    stop_observing();
}

void MessageTableView::fill_row(Node& cell, int row) {
    if (row < 0 || row >= static_cast<int>(messages().size())) return;
    const MessageItem& message = messages()[row];
    Node& background = add_frame(cell, row, fmt::format("{}發給您的消息", message.sender), body_of(message));
    Menu& menu = add_menu(background, row);
    const auto remove_row = [this](int r) { deleteCallBack(r); };
    if (message.type == MessageItem::kFriendRequest) {
        add_row_button(menu, background, "res/pic/haoyouScene/message_delete.png", 0.3f, row, remove_row);
        add_row_button(menu, background, "res/pic/haoyouScene/message_agreed.png", 0.7f, row,
                       [this](int r) { agreedCallBack(r); });
    } else {
        // Gifts, removals and any kind that this version does not know can only be cleared away.
        add_row_button(menu, background, "res/pic/haoyouScene/message_delete.png", 0.5f, row, remove_row);
    }
}

void MessageTableView::answer(int row, int action) {
    // This check comes before the loading overlay goes up: with no request sent, no reply would
    // come to take the overlay down.
    if (row < 0 || row >= static_cast<int>(messages().size())) return;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->response_message_805(messages()[row].id, static_cast<MessageAction>(action));
}

void MessageTableView::agreedCallBack(int row) {
    answer(row, static_cast<int>(MessageAction::Agree));
}

void MessageTableView::deleteCallBack(int row) {
    answer(row, static_cast<int>(MessageAction::Delete));
}

// Agreeing and deleting share this reply, which is why the message names neither.
void MessageTableView::_805CallBack() {
    Loading2::Inst()->remove();
    PromptLayer::show("操作成功~!");
    updateTableView();
}

}  // namespace vardel
