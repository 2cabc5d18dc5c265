/*
 * Shows the received notes as a letter list with buttons to delete, befriend and reply. A deletion
 * puts up the loading overlay and rebuilds the list when reply 811 comes, while a friend request
 * leaves the list as it is and only shows a message on reply 803. Replying opens a NotePanel on
 * top of the list.
 */
#include "scenes/social/NoteLayer.h"

#include <algorithm>
#include <utility>

#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/PaperComp.h"
#include "data/SocialComp.h"
#include "net/NetManager.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/NotePanel.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {

namespace {

constexpr float kLeft = 59;
constexpr int kMessageCommand = 803;

const std::vector<PaperItem>& notes() {
    return DataManager::Inst()->getPaper()->papers();
}

// Both the table's count and the row checks below use this, so they agree on the limit: 12 notes
// give 12 rows, and 45 give 30, with 29 as the last valid row. Later notes get no row until
// earlier ones are gone.
int shown_notes() {
    return std::min(static_cast<int>(notes().size()), NoteTableView::kMostRows);
}

}  // namespace

Ref<Scene> NoteLayer::scene() {
    auto layer = make<LetterScene>(NoteTableView::create(), "NoteLayer", [] { social::fade_to(HaoyouScene::scene()); });
    return Scene::with(layer);
}

NoteTableView::NoteTableView() : LetterList(kLeft, shown_notes) {}

void NoteTableView::on_enter() {
    LetterList::on_enter();
    observe(reply_name(811), &NoteTableView::delete_callback_811);
    observe(reply_name(kMessageCommand), &NoteTableView::addfriend_callback_803);
}

void NoteTableView::on_exit() {
    stop_observing();
}

void NoteTableView::fill_row(Node& cell, int row) {
    if (row < 0 || row >= shown_notes()) return;
    const PaperItem& note = notes()[row];
    // The content is shown exactly as written.
    Node& background = add_frame(cell, row, note.sender_name + "發給您的紙條", note.content);
    Menu& menu = add_menu(background, row);
    add_row_button(menu, background, "res/pic/haoyouScene/message_delete.png", 0.25f, row,
                   [this](int r) { deleteCallBack(r); });
    Button& add = add_row_button(menu, background, "res/pic/haoyouScene/friend.png", 0.5f, row,
                                 [this](int r) { addCallBack(r); });
    // Hidden rather than left out, so the menu has the same three buttons in every row. It is
    // decided when the row is built, so a new friendship shows at the next rebuild.
    add.set_visible(!DataManager::Inst()->getSocial()->is_friend(note.sender));
    add_row_button(menu, background, "res/pic/haoyouScene/reply.png", 0.75f, row, [this](int r) { replyCallBack(r); });
}

void NoteTableView::deleteCallBack(int row) {
    if (row < 0 || row >= shown_notes()) return;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->delete_paper_811(notes()[row].id);
}

void NoteTableView::delete_callback_811() {
    Loading2::Inst()->remove();
    updateTableView();
}

void NoteTableView::addCallBack(int row) {
    if (row < 0 || row >= shown_notes()) return;
    // No loading overlay is shown here, so the handler of reply 803 has none to remove.
    NetManager::Inst()->send_message_803(notes()[row].sender, MessageKind::FriendRequest);
}

void NoteTableView::addfriend_callback_803() {
    PromptLayer::show("好友請求發送成功");
}

void NoteTableView::replyCallBack(int row) {
    if (row < 0 || row >= shown_notes()) return;
    PaperComp& paper = *DataManager::Inst()->getPaper();
    // The panel reads the receiver's name and id from PaperComp for this entrance type. Both must
    // be set, and the type chosen, before add, because the panel builds its title as it enters the
    // stage.
    paper.setReplyID(notes()[row].sender);
    paper.setNickName(notes()[row].sender_name);
    auto panel = NotePanel::create();
    panel->setEntranceType(NotePanel::kReply);
    add(panel, NotePanel::kDepth);
}

}  // namespace vardel
