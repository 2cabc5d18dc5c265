/*
 * Plays stored shouts one at a time, driven by the read cursor in ChatComp. update_num starts the
 * chain when the bar is idle: the old line fades, update_display looks for a shout past the
 * cursor, display_chat moves the cursor on and shows it, and the end of its animation calls
 * update_display again. The chain stops, and idle_ becomes true, when the cursor reaches the end
 * of the list.
 */
#include "scenes/social/chat/ChatBar.h"

#include <algorithm>

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "engine/Clip.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace vardel {

namespace {

constexpr auto kBar = "pic/panel/chat_bar/chat_bar.png";
constexpr auto kPlate = "pic/panel/chat_bar/chat_num_plate.png";
constexpr auto kDigits = "res/pic/baseScene/base_number4.png";
/// The bar's centre line lies this far below the top of the screen.
constexpr float kBelowTop = 78;
constexpr float kFontSize = 24;
constexpr int kMostShown = 99;
constexpr float kScrollSpeed = 40;
constexpr int kLineAction = 1;
constexpr float kFadeSeconds = 0.8f;

ChatComp& chat() {
    return *DataManager::Inst()->getChat();
}

Font bar_font() {
    return {DisplayManager::fangzhengFont(), kFontSize};
}

}  // namespace

ChatBar::ChatBar() {
    const DisplayManager& display = *DisplayManager::Inst();
    auto bar = Sprite::create(kBar);
    auto pressed = Sprite::create(kBar);
    pressed->set_scale(DisplayManager::btn_scale());
    auto button = Button::with_looks(bar, pressed, {}, [this] { onClicked(); });
    bar_ = button.get();
    auto menu = Menu::create({button});
    menu_ = menu.get();
    add(menu);
    // show_nmu_plate places the plate from the screen's centre with the same halfH - kBelowTop, so
    // the two have to change together.
    bar_->set_position({0, display.halfH() - kBelowTop});
    line_holder_ = bar_->add(Node::create());
}

void ChatBar::on_enter() {
    show_nmu_plate();
}

void ChatBar::on_exit() {
    stop_observing();
    cancel_timers();
}

void ChatBar::isTouchOpen(bool open) {
    bar_->set_enabled(open);
}

// Runs on each entry, so the plate of an earlier entry is taken away first.
void ChatBar::show_nmu_plate() {
    if (Node* old = plate_) old->remove();
    const DisplayManager& display = *DisplayManager::Inst();
    auto plate = Sprite::create(kPlate);
    plate_ = add_at(plate, display.center() + Vec2{-bar_->width() / 2, display.halfH() - kBelowTop - 22});

    const Vec2 middle = plate->middle();
    auto halo = Sprite::create("pic/panel/chat_bar/chat_halo.png");
    // Halo and both circles repeat every 2.8 s (1 + 0.4 + 1 + 0.4, 0.7 + 2.1 and 1.4 + 1.4), which
    // keeps them in step; a change to one delay makes them drift apart.
    halo->run(act::forever(act::sequence({act::fade_out(1), act::delay(0.4f), act::fade_in(1), act::delay(0.4f)})));
    plate->add_at(halo, middle);
    auto inner = Sprite::create("pic/panel/chat_bar/chat_circle_0.png");
    inner->run(act::forever(act::sequence({act::hide(), act::delay(0.7f), act::show(), act::delay(2.1f)})));
    plate->add_at(inner, middle);
    auto outer = Sprite::create("pic/panel/chat_bar/chat_circle_1.png");
    outer->run(act::forever(act::sequence({act::hide(), act::delay(1.4f), act::show(), act::delay(1.4f)})));
    plate->add_at(outer, middle);

    const int shown = std::min(chat().getNewShoutCount(), kMostShown);
    auto number = AtlasLabel::create(std::to_string(shown), kDigits, {16, 22});
    number->set_anchor({0.5f, 0.5f});
    number->set_scale(0.9f);
    plate_number_ = plate->add_at(number, middle);
}

// A line that is already playing runs to its end; update_display then finds the cursor at the end
// and the bar goes idle, unless a new shout has come.
void ChatBar::onClicked() {
    // Opening the window counts every stored shout as read.
    chat().setShoutCursor(static_cast<int>(chat().getShoutItems().size()));
    post(notify::kOnChatBarClicked);
}

void ChatBar::update_num(int unread) {
    AtlasLabel* number = plate_number_;
    if (unread <= 0 || unread > kMostShown || !number) {
        idle_ = true;
        return;
    }
    number->set_text(std::to_string(std::min(unread, kMostShown)));
    // While a line plays, only the number changes; the running chain finds the new shouts by
    // itself.
    if (idle_) display_next_chat();
}

void ChatBar::update_display() {
    if (chat().getShoutCursor() < static_cast<int>(chat().getShoutItems().size())) {
        display_chat();
    } else {
        idle_ = true;
    }
}

void ChatBar::display_chat() {
    const int cursor = chat().getShoutCursor();
    const auto& shouts = chat().getShoutItems();
    if (cursor < 0 || cursor >= static_cast<int>(shouts.size())) return;
    // A copy, and the cursor moves on before the line starts: with the cursor at 3 of 5 shouts,
    // shouts[3] plays and the cursor becomes 4.
    const ChatItem shout = shouts[cursor];
    idle_ = false;
    chat().setShoutCursor(cursor + 1);
    display_chat_content(shout.name, shout.chat);
}

void ChatBar::display_chat_content(const std::string& name, const std::string& text) {
    line_holder_->stop_actions();
    line_holder_->remove_children();
    const float bw = bar_->width();
    const float bh = bar_->height();

    // Texts from other players are shown as they are, never read as formats.
    auto name_label = Label::create(name + ": ", bar_font(), DisplayManager::dullBlueColor());
    const float nw = name_label->width();
    name_label_ = line_holder_->add_anchored(name_label, {0, 0.5f}, {0, bh / 2});

    // The text is clipped to the space right of the name, so it scrolls out of sight there and not
    // across the name. A name wider than the bar leaves a width of 0, never a negative one.
    auto window = ClipRect::create({{nw, 0}, {std::max(0.f, bw - nw - 6), bh}});
    Node* clip = line_holder_->add(window);
    auto line = Label::create(text, bar_font(), DisplayManager::defalutColor());
    Label* label = clip->add_anchored(line, {0, 0.5f}, {nw, bh / 2});
    text_label_ = label;
    const float tw = label->width();
    log_info("=== showSize = {:f}", nw + tw);

    const auto then_next = act::call([this] { update_display(); });
    if (nw + tw < bw) {
        label->set_opacity(0);
        label->run(act::sequence({act::fade_in(0.6f), act::delay(1.4f), then_next}), kLineAction);
        return;
    }
    // With a bar of 400, a name of 100 and a text of 500, distance is 600 + 60 - 400 = 260: the
    // text starts at x 160, moves for 260 / 40 = 6.5 s and stops at -100, where its right end
    // meets the bar's at 400.
    const float distance = nw + tw + 0.15f * bw - bw;
    log_info("=== distance = {:f}", distance);
    if (distance > 0) {
        label->set_position({nw + 0.15f * bw, bh / 2});
        const float seconds = std::max(distance / kScrollSpeed, 1.f);
        label->run(act::sequence({act::move_by(seconds, {-distance, 0}), act::delay(0.8f), then_next}), kLineAction);
    } else {
        label->set_opacity(0);
        label->run(act::sequence({act::fade_in(0.6f), act::delay(1.4f), then_next}), kLineAction);
    }
}

void ChatBar::display_next_chat() {
    // Busy from the start of the fade, so that the next poll does not start the line a second time.
    idle_ = false;
    line_holder_->stop_actions();
    // Opacity does not pass to children, so each label fades by itself.
    for (Label* label : {name_label_.get(), text_label_.get()}) {
        if (!label) continue;
        // Also drops the label's pending then_next, which would otherwise call update_display a
        // second time.
        label->stop_actions();
        label->run(act::fade_out(kFadeSeconds));
    }
    line_holder_->run(act::sequence({act::delay(kFadeSeconds), act::call([this] { update_display(); })}));
}

}  // namespace vardel
