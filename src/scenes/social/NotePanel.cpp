/*
 * Lets the player write a short note and sends it to a receiver chosen by the entrance type. The
 * contents are built once, on first entering the stage; from then on the text field reports each
 * edit here, where the text is cut to fit and the count is kept. Sending goes through checks for
 * empty text, a missing receiver and forbidden words before request 809 leaves, and the panel
 * removes itself when the reply arrives.
 */
#include "scenes/social/NotePanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/FileManager.h"
#include "data/DataManager.h"
#include "data/PaperComp.h"
#include "data/SocialComp.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "net/NetManager.h"
#include "scenes/social/SocialText.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {

namespace {
constexpr Color kCounterColor{135, 108, 123};
constexpr float kRise = 100;
constexpr float kRiseSeconds = 0.18f;
// Fifty units at three UTF-8 bytes each, the size of a note written wholly in Chinese characters.
constexpr int kFieldBytes = 150;
}  // namespace

NotePanel::NotePanel() {
    panel_ = add_at(Sprite::create("res/pic/haoyoupaihang/note_panel.png"), DisplayManager::Inst()->center());
    // Taken before any slide has moved the panel; both keyboard slides compute their goal from it.
    rest_ = panel_->position();
    set_touch_enabled(true);
}

void NotePanel::on_enter() {
    every(0, "update", [] {});
    observe(reply_name(809), &NotePanel::note_callback_809);
    // Entering the stage again keeps the field, its text and the count instead of adding a second
    // set of contents.
    if (!built_) build();
    // Until the key is armed, a press stops here rather than reaching the screen below.
    set_holds_back(true);
    after(0.8f, &NotePanel::keyBackStatus);
}

void NotePanel::on_exit() {
    stop_observing();
}

void NotePanel::keyBackStatus() {
    set_back_armed(true);
}

// Called once for the title and again at sending. A friend or stranger is found through selected_,
// so build must set that first; a reply or a ranker is read from the store at each call. A failed
// lookup or an unknown type gives two empty strings, which leaves the name out of the title and
// stops the sending.
std::pair<std::string, std::string> NotePanel::receiver() const {
    SocialComp& social = *DataManager::Inst()->getSocial();
    if (entrance_type_ == kFriend) {
        if (auto friend_profile = social.getSelectedFriendByIndex(selected_)) {
            return {friend_profile->nickname(), friend_profile->getShowID()};
        }
    } else if (entrance_type_ == kStranger) {
        if (auto stranger = social.getSelectedStrangerByIndex(selected_)) {
            return {stranger->nickname(), social.getSelectedStrangerIDbyIndex(selected_)};
        }
    } else if (entrance_type_ == kReply) {
        const PaperComp& paper = *DataManager::Inst()->getPaper();
        return {paper.getNickName(), paper.getReplyID()};
    } else if (entrance_type_ == kRanker) {
        return {social.getSelectedRankerName(), social.getSelectedRankerId()};
    }
    return {};
}

void NotePanel::build() {
    built_ = true;
    SocialComp& social = *DataManager::Inst()->getSocial();
    // The selection is read once, and kept for the send.
    if (entrance_type_ == kFriend) selected_ = social.getSelectedFriend();
    if (entrance_type_ == kStranger) selected_ = social.getSelectedStranger();
    const Size panel = panel_->size();

    auto title = Label::create("發給 " + receiver().first + " 的紙條:", social::font(24), {110, 92, 118}, {450, 50},
                               HAlign::Left, VAlign::Centre);
    panel_->add_at(title, {panel.width * 0.5f, 15 + panel.height * 0.9f});

    auto field = CursorTextField::cursorTextFieldWithPlaceHolder("請在這裏輸入...", {350, 350}, HAlign::Left,
                                                                 DisplayManager::fangzhengFont(), 23);
    field->getTextField()->set_text_color({154, 138, 147});
    field->maxLength = kFieldBytes;
    field->setDelegate(this);
    field_ = panel_->add_at(field, panel_->middle());

    const float y = panel.height * 0.2f;
    panel_->add_at(Label::create("字數: ", social::font(19), kCounterColor), {panel.width * 0.75f - 30, y});
    counter_ = panel_->add_at(Label::create("0", social::font(19), kCounterColor), {panel.width * 0.75f, y});
    panel_->add_at(Label::create("/50", social::font(19), kCounterColor), {panel.width * 0.75f + 35, y});

    social::add_button(*panel_, social::picture_button("res/pic/common/btn_send.png", [this] { btn_send_callback(); }),
                       {panel.width * 0.5f, panel.height * 0.1f});
    panel_->add_anchored(Sprite::create("res/pic/txt_close.png"), {0.5f, 1}, {panel.width * 0.5f, -15});
}

bool NotePanel::onCursorTextFieldInsertText(CursorTextField* field, std::string_view text, int) {
    // With 48 units used, typing "abc" keeps "ab" and brings the count to 50. With 49 used, two
    // Chinese characters are six bytes, of which the first three are kept as one unit.
    const std::string_view kept = social_text::fit_note(used_, text);
    field->inputText += kept;
    count(social_text::note_units(kept));
    return true;
}

void NotePanel::onCursorTextFieldDeleteBackward(CursorTextField*, std::string_view removed, int) {
    // Three bytes outside printable ASCII make one unit, so a Chinese character must be reported
    // whole: its bytes taken singly would each count as 0, and the total would never come down.
    count(-social_text::note_units(removed));
}

// Both slides end at fixed places: counted from where the panel is, a toggle during a slide would leave it off for
// good.
void NotePanel::onCursorTextFieldAttachWithIME(CursorTextField*) {
    panel_->run(act::move_to(kRiseSeconds, rest_ + Vec2{0, kRise}));
}

void NotePanel::onCursorTextFieldDetachWithIME(CursorTextField*) {
    // A rise that is still running would go on pulling the panel up against this slide down.
    panel_->stop_actions();
    panel_->run(act::move_to(kRiseSeconds, rest_));
}

void NotePanel::count(int units) {
    used_ += units;
    // The limit applies to the shown number alone; used_ keeps the real total, so that later
    // deletions subtract from the right value.
    counter_->set_text(std::to_string(std::min(used_, social_text::kNoteUnits)));
}

void NotePanel::btn_send_callback() {
    std::string text = field_->inputText;
    if (text.empty()) {
        PromptLayer::show("內容不能為空~!");
        return;
    }
    const std::string id = receiver().second;
    // Without a receiver the tap ends here, before the overlay goes up, since no reply would come
    // to remove it.
    if (id.empty()) return;
    FileManager& words = *FileManager::Inst();
    // A note with forbidden words is not sent on this tap. The masked text goes back into the
    // field for the player to look over, and another tap on the button runs the same checks on it
    // and sends it if it passes.
    if (words.is_blanked_illegal(text)) {
        words.replace_all_illegal(text, "**");
        field_->inputText = text;
        field_->showContent();
        // The count stays as it was before the words were masked.
        field_->openIME();
        PromptLayer::show("信息包含敏感字已替換成 ** ,是否繼續發送?");
        return;
    }
    Loading2::Inst()->show_loading();
    NetManager::Inst()->send_papar_809(id, text);
}

void NotePanel::note_callback_809() {
    Loading2::Inst()->remove();
    PromptLayer::show("紙條發送成功");
    remove();
}

bool NotePanel::on_touch_began(const Touch& touch) {
    // The field takes its own touches and opens and closes its keyboard by them; while that is up, the panel waits.
    if (field_ && field_->isAttached()) return true;
    // A touch outside the panel closes it, and one inside does nothing more. Each path returns
    // true, so the panel claims the touch either way.
    if (!panel_->contains(touch.location)) closeNotePanel();
    return true;
}

void NotePanel::on_back() {
    log_info("===== NotePanel  children_num: {}", ++back_presses_);
    if (back_presses_ == 1) {
        closeNotePanel();
    } else {
        back_presses_ = 0;
    }
}

void NotePanel::closeNotePanel() {
    AudioManager::Inst()->goback_effect();
    // The counter must be back at zero, because on_back closes the panel only when a press brings
    // it to exactly 1.
    back_presses_ = 0;
    remove();
}

}  // namespace vardel
