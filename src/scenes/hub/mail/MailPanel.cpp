/*
 * Lists the mails of the shared mailbox, one plate to a row, and lets the player take or delete
 * them. The table reads the mailbox by index through its callbacks, so it has to be reloaded after
 * the mailbox changes. A button only sends a request; the mailbox is altered when the reply comes
 * in. A deletion reloads the list at once, while a taken mail first swells its attachment icons.
 * The wait overlay covers the whole span from the press to the reload.
 */
#include "scenes/hub/mail/MailPanel.h"

#include <algorithm>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetManager.h"

namespace vardel {
namespace {

constexpr const char* kOrderSender = "sys_order";
constexpr Size kTableSize{542, 670};
constexpr float kPlateWidth = 463;
constexpr float kSeparatorY = 64;
constexpr float kTextWidth = 379.66f;
// Measured down from the plate's top edge, whereas kSeparatorY and kAttachmentsTop are measured up
// from its bottom.
constexpr float kTextTop = 60;
/// The top of the attachments' icons, their amounts and the buttons below them.
constexpr float kAttachmentsTop = kSeparatorY + 32 + 20;
constexpr int kRowTag = 1;
// The icons of a plate are tagged upwards from here without gaps; display_reward_take() relies on
// that to find them.
constexpr int kFirstIconTag = 500;
constexpr int kEmptyTag = 77;
constexpr Color kTitleColor{140, 82, 82};
constexpr Color kTextColor{255, 127, 0};

MailComp& mailbox() {
    return *DataManager::Inst()->getMail();
}

// Estimates rows from newlines plus one for each full 48 bytes: 100 bytes with two newlines give 2
// + 2 = 4. A text under 48 bytes without a newline gives 0.
int text_rows(std::string_view content) {
    return AppUtil::countOfSubstr(content, "\n") + static_cast<int>(content.size()) / 48;
}

Ref<Label> content_label(const std::string& content) {
    return Label::create(content, prizes::ui_font(22), kTextColor, {kTextWidth, 0}, HAlign::Left, VAlign::Top);
}

// A member pointer paired with its icon, so that one loop in config_cell() can read the different
// amounts of a Reward.
struct Attachment {
    int Reward::*amount;
    const char* icon;
};

constexpr Attachment kAttachments[] = {
    {&Reward::coin, "res/pic/panel/mail/mail_coin.png"},
    {&Reward::diam, "res/pic/panel/mail/mail_diam.png"},
    {&Reward::piece, "res/pic/panel/mail/mail_piece.png"},
    {&Reward::energy, "res/pic/panel/mail/mail_energy.png"},
};

}  // namespace

float MailPanel::cell_height(const std::string& content) {
    // Four estimated rows give 4 * 22 + 210 = 298. If the laid-out text is 132 high, the other
    // measure is 60 + 132 + 116 = 308 and wins.
    const auto rows = static_cast<float>(text_rows(content) * 22 + 210);
    // Taller when the text's lines would otherwise run down over the attachments and the buttons.
    return std::max(rows, kTextTop + content_label(content)->height() + kAttachmentsTop);
}

MailPanel::MailPanel() {
    const DisplayManager& display = *DisplayManager::Inst();
    content_ = add(Layer::create());
    background_ = content_->add_at(Sprite::create("res/pic/panel/mail/mail_bg.png"), display.center());
    TableSource source{
        .count = [] { return static_cast<int>(mailbox().mails().size()); },
        .cell_size =
            [this](int index) {
                return Size{kTableSize.width, calcCellHeight(index)};
            },
        .build = [this](Node& row, int index) { config_cell(row, index); },
    };
    // The offset of 271 is half the table's width, which centres it; 348.4 is 13.4 more than half
    // its height, so it sits a little low.
    table_ = content_->add_at(TableView::create(kTableSize, Direction::Vertical, std::move(source)),
                              display.center() - Vec2{271, 348.4});
    table_->reload();
    content_->add_at(Sprite::create("res/pic/txt_close.png"), {display.halfW(), display.H() * 0.14f});
    set_touch_enabled(true);
}

float MailPanel::calcCellHeight(int index) const {
    const auto& mails = mailbox().mails();
    // An index that the mailbox doesn't have gets a fixed height instead of a read past the end.
    if (index < 0 || static_cast<std::size_t>(index) >= mails.size()) return 228;
    return cell_height(mails[static_cast<std::size_t>(index)].content);
}

void MailPanel::config_cell(Node& row, int index) {
    const auto& mails = mailbox().mails();
    // A negative index turns into a huge number in this cast, so it is turned away here too.
    if (static_cast<std::size_t>(index) >= mails.size()) return;
    const MailItem& mail = mails[static_cast<std::size_t>(index)];
    const float h = calcCellHeight(index);
    auto plate = NineSlice::create("res/pic/panel/mail/mail_plate.png", {kPlateWidth, h});
    plate->set_centre({36, 36, 391, 137});
    // The tag lets display_reward_take() find the plate again. Inside it, title and text hang from
    // the top, h, while the line, icons and buttons keep fixed heights above the bottom.
    Node& p = *row.add_at(plate, {271, h / 2}, std::nullopt, kRowTag);

    p.add_anchored(prizes::label(mail.title, 24, kTitleColor), anchor::kTop, {231.5f, h - 20});
    // Mend: the box is (L + B / 48) x 22 high unless that would drop lines of the text; then it holds them all.
    auto text = content_label(mail.content);
    const std::size_t lines = text->lines().size();
    text->set_box({kTextWidth, static_cast<float>(text_rows(mail.content) * 22)});
    if (text->lines().size() < lines) text->set_box({kTextWidth, 0});
    p.add_anchored(text, anchor::kTop, {231.5f, h - kTextTop});
    p.add_at(Sprite::create("res/pic/panel/mail/mail_line.png"), {231.5f, kSeparatorY});

    // Counts only the kinds with an amount, so the icons close up. With no coins, 5 diamonds and 3
    // energy, the diamonds stand at 0.2 * 463 = 92.6 with tag 500 and the energy at 185.2 with tag
    // 501.
    int shown = 0;
    for (const Attachment& kind : kAttachments) {
        const int amount = mail.attachment.*kind.amount;
        if (amount <= 0) continue;
        const Vec2 at{(0.2f + 0.2f * static_cast<float>(shown)) * kPlateWidth, kSeparatorY + 32};
        p.add_at(Sprite::create(kind.icon), at, std::nullopt, kFirstIconTag + shown);
        p.add_anchored(prizes::label(fmt::format("{}", amount), 20, kTextColor), anchor::kLeft, at + Vec2{22, -8});
        ++shown;
    }

    // Copied because the buttons outlive this call, and mail is a reference into a list that
    // changes when mails are removed.
    const std::uint64_t id = mail.id;
    auto take = PictureButton::create(
        "res/pic/panel/mail/mail_btn_take.png", [this, id] { on_mail_take(id); }, TapSound::None,
        prizes::kSmallPressButtonLook);
    if (mail.sender == kOrderSender) {
        take->set_position({351.88f, 40});
        prizes::menu_on(p, {take});
        return;
    }
    auto remove = PictureButton::create(
        "res/pic/panel/mail/mail_btn_delete.png", [this, id] { on_mail_delete(id); }, TapSound::None,
        prizes::kSmallPressButtonLook);
    // Side by side, 148.16 points apart from edge to edge, around the menu's place.
    auto* menu = prizes::menu_on(p, {remove, take});
    menu->align_in_row(148.16f);
    menu->set_position({226.87f, 40});
}

void MailPanel::show_from(Vec2 point) {
    from_ = point;
    stage().running_scene()->add(Ref<MailPanel>(this));
}

void MailPanel::do_enter() {
    // At rest content_ lies at the origin with its background at the screen's centre, so positions
    // here are offsets from that centre: a point (100, 200) and a centre (320, 480) give (-220,
    // -280).
    content_->set_position(from_ - DisplayManager::Inst()->center());
    content_->set_scale(0.1f);
    content_->run(act::ease(Ease::ElasticOut, act::together({act::move_to(0.5f, {}), act::scale_to(0.5f, 1)})));
}

void MailPanel::do_exit() {
    content_->run(act::sequence(
        {act::ease(Ease::ElasticIn, act::together({act::move_to(0.4f, from_ - DisplayManager::Inst()->center()),
                                                   act::scale_to(0.4f, 0.1f)})),
         act::call([this] { remove(); })}));
}

void MailPanel::remove() {
    AudioManager::Inst()->goback_effect();
    back_.reset();
    Node::remove();
}

void MailPanel::on_enter() {
    observe(reply_name(701), &MailPanel::hanle_mail_oper);
    whether_mailbox_empty();
    // Until then a press stops here, short of the town's quit question.
    set_holds_back(true);
    after(prizes::kBackKeyDelay, &MailPanel::keyBackStatus);
}

void MailPanel::on_exit() {
    stop_observing();
    cancel_timers();
}

bool MailPanel::on_touch_began(const Touch& touch) {
    // Touches inside reach the list and its buttons first; the panel keeps the rest from the hub below.
    if (!background_->contains(touch.location)) remove();
    return true;
}

void MailPanel::on_back() {
    if (back_.press()) remove();
}

void MailPanel::on_mail_take(std::uint64_t id) {
    prizes::show_wait();
    NetManager::Inst()->response_mail_701(id, MailAction::Take);
}

void MailPanel::on_mail_delete(std::uint64_t id) {
    prizes::show_wait();
    NetManager::Inst()->response_mail_701(id, MailAction::Delete);
}

void MailPanel::hanle_mail_oper(const Value& info) {
    // Only the loading display stops here; the overlay goes on blocking touches until end_wait(),
    // which for a taken mail comes after the animation.
    prizes::quiet_wait();
    // The whole id: one cut to 32 bits would leave a mail of a large id in the list.
    const std::uint64_t id = records::long_id(JsonValue(info["id"]));
    const int oper = records::reply_int(info["oper"]);
    if (oper == static_cast<int>(MailAction::Take)) {
        display_reward_take(id);
    } else {
        // The mailbox changes before the reload, so that the row count and heights are read from
        // the new list.
        mailbox().handle_mail_oper(id, oper);
        table_->reload();
        prizes::end_wait();
        whether_mailbox_empty();
    }
    prizes::toast("操作成功~!");
}

void MailPanel::display_reward_take(std::uint64_t id) {
    // Looked up before the mailbox handles the mail, while the index still agrees with the rows on
    // the table, which has not been reloaded yet.
    const int index = mailbox().item_index_by_mail_id(id);
    mailbox().handle_mail_oper(id, static_cast<int>(MailAction::Take));
    Node* row = index >= 0 ? table_->cell(index) : nullptr;
    Node* plate = row ? row->child(kRowTag) : nullptr;
    Node* first = plate ? plate->child(kFirstIconTag) : nullptr;
    // Reached with null when the id is unknown, the table gives no cell or the mail shows no
    // attachments. There is nothing to animate then, so the list is renewed at once.
    if (!first) {
        table_->reload();
        prizes::end_wait();
        return;
    }
    // Walks the tags until one has no child: three attachments swell the icons 500, 501 and 502.
    for (int tag = kFirstIconTag; Node* icon = plate->child(tag); ++tag) icon->run(act::scale_to(0.4f, 1.2f));
    // Timed on the panel: a list still bouncing back from a drag drops the row of a taken mail, and the wait would
    // never end with an action of its icon.
    run(act::sequence({act::delay(0.4f), act::call([this] { take_reward_done(); })}));
}

void MailPanel::take_reward_done() {
    table_->reload();
    prizes::end_wait();
    whether_mailbox_empty();
    post(notify::kUpdataMoney);
}

void MailPanel::whether_mailbox_empty() {
    // The tag keeps a second picture from being added when the mailbox is found empty again.
    if (!mailbox().mails().empty() || content_->child(kEmptyTag)) return;
    content_->add_at(Sprite::create("res/pic/haoyouScene/message_ren.png"), DisplayManager::Inst()->center(),
                     std::nullopt, kEmptyTag);
}

}  // namespace vardel
