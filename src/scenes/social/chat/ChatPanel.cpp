/*
 * Builds the chat window and turns its text field into frames for WSManager. Plain messages go out
 * at once, and each press of the send button counts toward a lock kept in DataManager; a shout
 * first asks NetManager and goes out only after reply 831, with the text still in the field.
 * Everything hangs on chat_bg_, so moving that one sprite lifts the whole window above the
 * keyboard.
 */
#include "scenes/social/chat/ChatPanel.h"

#include <fmt/format.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/FileManager.h"
#include "core/Json.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/ShowComp.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "net/WSManager.h"
#include "scenes/social/chat/ChatTableView.h"
#include "scenes/social/chat/ChatText.h"

namespace vardel {

namespace {

constexpr auto kSensitive = "不能使用不文明及敏感文字~!";
constexpr auto kWelcome = "歡迎來到Quillora,請小夥伴們文明發言.共同營造和諧氛圍.";
constexpr Color kGrey{166, 166, 166};
constexpr float kRaised = 350;
constexpr float kSlideSeconds = 0.18f;
constexpr int kLockSeconds = 10;
constexpr int kChatChannel = 0, kShoutChannel = 1;

Font panel_font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

std::string chat_frame(const std::string& text, int channel) {
    DataManager* store = DataManager::Inst();
    return write_json(Value::dict({{"name", store->getShow()->nickname()},
                                   {"chat", text},
                                   {"id", store->getLogin()->obtain_sid()},
                                   {"channel", channel}}));
}

// The lock's values live in DataManager, so presses go on counting when the panel is closed and
// another is opened.
chat_text::SendLock read_lock() {
    const DataManager* store = DataManager::Inst();
    return {store->getChatInterval(), store->getDeltaTime(), store->getLastTime()};
}

void keep_lock(const chat_text::SendLock& lock) {
    DataManager* store = DataManager::Inst();
    store->setChatInterval(lock.presses);
    store->setDeltaTime(lock.seconds);
    store->setLastTime(lock.last);
}

// A disabled look is made for the send button alone, the one button here that start_updatetime
// disables.
Ref<Button> picture_button(const char* path, std::function<void()> on_tap, bool with_disabled = false) {
    auto pressed = Sprite::create(path);
    pressed->set_scale(1.02f);
    Ref<Sprite> disabled;
    if (with_disabled) {
        disabled = Sprite::create(path);
        disabled->set_color(kGrey);
    }
    return Button::with_looks(Sprite::create(path), pressed, disabled, std::move(on_tap));
}

}  // namespace

// `modal` matters only in on_touch_began, where it lets a touch outside the window close it.
ChatPanel::ChatPanel(bool modal) : modal_(modal) {
    initChatPanel();
}

void ChatPanel::initChatPanel() {
    const DisplayManager& display = *DisplayManager::Inst();
    chat_bg_ = add_anchored(Sprite::create("res/pic/panel/chat/chat_bg.png"), {0, 0}, {0, 0.165f * display.H()});
    const Size bg = chat_bg_->size();

    // One picture for both states: the close button keeps its size when pressed.
    auto close =
        Button::create("res/pic/panel/chat/qipao.png", "res/pic/panel/chat/qipao.png", [this] { closeChatPanel(); });
    close->set_position({0.07f * bg.width, 30});
    chat_bg_->add(Menu::at_origin({close}));

    input_box_ = chat_bg_->add_at(Sprite::create("res/pic/panel/chat/input.png"), {0.38f * bg.width, 30});

    auto send = picture_button(
        "res/pic/panel/chat/send.png", [this] { btn_sendMessage(); }, true);
    send_item_ = send.get();
    auto countdown = AtlasLabel::create("00:00", "res/pic/baseScene/base_number3.png", {14, 20});
    countdown->set_anchor({0.5f, 0.5f});
    countdown->set_scale(0.9f);
    countdown->set_visible(false);
    countdown_ = send_item_->add_at(countdown, send_item_->middle());
    auto send_menu = Menu::at_origin({send});
    chat_bg_->add_at(send_menu, {0.71f * bg.width, input_box_->y()});

    auto shout = picture_button("res/pic/panel/chat/btn_laba.png", [this] { btn_labaMessage(); });
    chat_bg_->add_at(Menu::at_origin({shout}), {0.9f * bg.width, input_box_->y()});

    const Size input = input_box_->size();
    auto stencil = ColorLayer::create(kWhite, {input.width - 2, input.height});
    stencil->set_ignores_anchor(false);
    stencil->set_anchor({0.5f, 0.5f});
    // Cuts off text that runs past the input picture. Its origin is the middle of that picture, so
    // the field's left edge is at minus half the width, not at 0.
    auto clipper = ClipStencil::create(stencil);
    clipper_ = chat_bg_->add_at(clipper, input_box_->position());
    auto field = TextField::create("最多可輸入40漢字", panel_font(24));
    field->set_text_color(kBlack);
    text_field_ = clipper_->add_anchored(field, {0, 0.5f}, {-0.5f * input.width, 0});
    // A return of true refuses the typed text, false lets it through.
    text_field_->on_insert = [this](std::string_view typed) { return on_insert(typed); };
    // Asked before the character goes, so the field is still as wide as it was.
    text_field_->on_delete = [this](std::string_view) {
        align_field(text_field_->width());
        return false;
    };
    text_field_->on_keyboard_opened = [this] {
        keyboard_up_ = true;
        chat_bg_->run(act::move_to(kSlideSeconds, {chat_bg_->x(), 0.165f * DisplayManager::Inst()->H() + kRaised}));
    };
    text_field_->on_keyboard_closed = [this] {
        keyboard_up_ = false;
        // A rise still under way is stopped, or both moves would pull the window at once.
        chat_bg_->stop_actions();
        chat_bg_->run(act::move_to(kSlideSeconds, {chat_bg_->x(), 0.165f * DisplayManager::Inst()->H()}));
    };

    auto strip = Sprite::create("res/pic/panel/chat/notice_bg.png");
    Sprite* notice = chat_bg_->add_at(strip, {bg.width / 2, bg.height - strip->height() / 2});
    auto icon = Sprite::create("res/pic/panel/chat/notice.png");
    const float icon_width = icon->width();
    notice->add_at(icon, {icon_width / 2, notice->height() / 2});
    const std::string& notif = DataManager::Inst()->getNotif();
    auto message = Label::create(notif.empty() ? kWelcome : notif, panel_font(18), {178, 117, 254},
                                 {0.95f * notice->width() - icon_width - 5, 70}, HAlign::Left, VAlign::Centre);
    top_message_ = notice->add_anchored(message, {0, 0.5f}, {icon_width + 5, notice->height() / 2});

    chat_bg_->add_at(ChatTableView::create(), {0.5f * bg.width, 0.12f * bg.height});
}

void ChatPanel::on_enter() {
    set_touch_enabled(true);
    observe(notify::kOnEmoticon, &ChatPanel::nc_on_emoticon);
    observe(reply_name(831), &ChatPanel::after_result_of_831);
}

void ChatPanel::on_exit() {
    stop_observing();
}

void ChatPanel::show_panel() {
    if (Scene* scene = stage().running_scene()) scene->add(Ref<ChatPanel>(this));
}

bool ChatPanel::on_insert(std::string_view typed) {
    const std::string candidate = text_field_->text() + std::string(typed);
    // The limit is in bytes, so a character of three bytes uses up three.
    if (candidate.size() > chat_text::kMostBytes) return true;  // Refused whole.
    // The field does not hold the typed text yet, so a throwaway label measures what it is about
    // to hold.
    align_field(Label::create(candidate, panel_font(26))->width());
    return false;
}

// Text that fits starts at the left; text as wide as the box or wider hangs from the right, so its
// end stays in view. For a box of 300 the left edge is at x -149 or the right edge at 149, one
// point inside.
void ChatPanel::align_field(float width) {
    const float input_width = input_box_->width();
    if (width >= input_width) {
        text_field_->set_anchor({1, 0.5f});
        text_field_->set_x(input_width / 2 - 1);
    } else {
        text_field_->set_anchor({0, 0.5f});
        text_field_->set_x(1 - input_width / 2);
    }
}

void ChatPanel::reset_field() {
    text_field_->set_text({});
    // An earlier long text may have left the field anchored on the right.
    text_field_->set_anchor({0, 0.5f});
    text_field_->set_position({-0.5f * input_box_->width(), 0});
}

void ChatPanel::send_frame(const std::string& text, int channel) {
    WSManager::Inst()->send(chat_frame(text, channel));
}

void ChatPanel::btn_sendMessage() {
    AudioManager::Inst()->comfirm_effect();
    const std::string text = text_field_->text();
    if (!chat_text::is_blank(text)) {
        if (FileManager::Inst()->is_illegal(text)) {
            shell().toast(kSensitive);
        } else {
            // No echo: the message shows when the server relays it back.
            send_frame(text, kChatChannel);
        }
    }
    // A blank or refused text is not sent, but the field is cleared and the press still counts for
    // the lock.
    reset_field();
    updateSendTime();
}

void ChatPanel::btn_labaMessage() {
    AudioManager::Inst()->comfirm_effect();
    const std::string text = text_field_->text();
    if (chat_text::is_blank(text)) return;
    if (FileManager::Inst()->is_illegal(text)) {
        shell().toast(kSensitive);
        return;
    }
    // The field keeps its text, because after_result_of_831 reads it when the reply comes;
    // clearing it here would send an empty shout.
    NetManager::Inst()->before_send_shout_831();
}

void ChatPanel::after_result_of_831() {
    post(notify::kUpdataMoney);
    send_frame(text_field_->text(), kShoutChannel);
    reset_field();
}

// press updates the lock and says whether this press starts a wait; the new state is stored in
// either case.
void ChatPanel::updateSendTime() {
    chat_text::SendLock lock = read_lock();
    const bool locks = chat_text::press(lock, DataManager::Inst()->cur_timestamp());
    keep_lock(lock);
    if (locks) start_updatetime(kLockSeconds);
}

void ChatPanel::start_updatetime(int seconds) {
    seconds_left_ = static_cast<float>(seconds);
    send_item_->set_enabled(false);
    countdown_->set_visible(true);
    // One timer at a time, or seconds_left_ would fall at double speed.
    cancel(&ChatPanel::schedule_count_down);
    every(0, &ChatPanel::schedule_count_down);
}

void ChatPanel::schedule_count_down(float dt) {
    seconds_left_ -= dt;
    if (seconds_left_ > 0) {
        // Cut to whole seconds: 9.98 shows as 00:09, and the last second shows as 00:00 with the
        // button still disabled.
        const int whole = static_cast<int>(seconds_left_);
        countdown_->set_text(fmt::format("{:02d}:{:02d}", whole / 60, whole % 60));
        return;
    }
    cancel(&ChatPanel::schedule_count_down);
    send_item_->set_enabled(true);
    countdown_->set_visible(false);
}

void ChatPanel::nc_on_emoticon(const Value& text) {
    text_field_->set_text(text_field_->text() + text.as_string());
}

bool ChatPanel::on_touch_began(const Touch& touch) {
    // With the keyboard up, a touch outside only closes the keyboard, in on_touch_ended; the next
    // one closes the panel. Each touch is claimed, so that its end is reported here too.
    if (modal_ && !keyboard_up_ && !chat_bg_->contains(touch.location)) {
        closeChatPanel();
    }
    return true;
}

void ChatPanel::on_touch_ended(const Touch& touch) {
    // on_touch_began may have closed the panel in the meantime.
    if (!is_on_stage()) return;
    if (input_box_->contains(touch.location)) {
        if (!keyboard_up_) text_field_->open_keyboard();
    } else {
        text_field_->close_keyboard();
    }
}

void ChatPanel::closeChatPanel() {
    // The keyboard goes first, while the field it belongs to is still on stage.
    text_field_->close_keyboard();
    if (text_field_->has_keyboard()) text_field_->close_keyboard();
    // remove() may drop the last other reference, so this one keeps the panel alive until both
    // notifications are posted.
    const Ref<ChatPanel> keep(this);
    remove();
    post(notify::kOnChatPanelClose);
    post(notify::kCloseChatpanel);
}

}  // namespace vardel
