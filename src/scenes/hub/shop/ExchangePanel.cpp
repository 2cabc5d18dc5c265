/*
 * Draws a small exchange panel from a set of terms and runs the purchase behind it. The numbers
 * are read once, at construction, and decide the text and whether the button works. buy() sends
 * the request picked by the terms' cid; the reply with the same cid reaches the subclass through
 * on_reply, which leads back to on_exchanged to report success and close.
 */
#include "scenes/hub/shop/ExchangePanel.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/Waiting.h"

namespace vardel {
namespace {

constexpr Color kGrey{166, 166, 166};
constexpr float kTextSize = 28;

// Any cid other than 103 sends the energy purchase, so a third kind of exchange needs its own
// branch here.
void send(int cid) {
    if (cid == 103) return NetManager::Inst()->exchange_coin_103();
    NetManager::Inst()->buy_energy_101();
}

}  // namespace

ExchangePanel::ExchangePanel(const Terms& terms, Numbers numbers) : terms_(terms) {
    const auto* display = DisplayManager::Inst();
    auto content = Layer::create();
    // The layer sits a tenth of the height low and the panel at 0.6 of it, which cancels out: with
    // a height of 960, -96 + 576 = 480, the middle.
    content->set_position({0, -0.1f * display->H()});
    content_layer_ = add(content);
    panel_sprite_ = content->add_at(Sprite::create("res/pic/panel/energybuy/eb_panel.png"),
                                    {display->halfW(), 0.6f * display->H()});
    set_panel(panel_sprite_);

    auto cancel = PictureButton::create(
        "res/pic/common/btn_cancel.png", [this] { close(); }, TapSound::None);
    auto action = PictureButton::create(
        terms.action_picture, [this] { buy(); }, TapSound::None);
    action_ = action.get();
    auto menu = Menu::create({cancel, action});
    menu->set_position(menu->position() + Vec2(0, 40));
    menu->align_in_row(60);
    content->add(menu);

    const Font font{DisplayManager::fangzhengFont(), kTextSize};
    const auto grey_out = [&action] {
        action->set_enabled(false);
        action->set_color(kGrey);
    };
    // Full energy disables the button, but the offer text below is still chosen by the daily count
    // alone.
    if (terms.refused_when_full && DataManager::Inst()->getPlayer()->energy > 99) grey_out();
    const Vec2 centre = display->center();
    // With a limit of 3, two exchanges done still show the offer; three show the limit text and
    // disable the button.
    if (numbers.done_today < numbers.daily_limit) {
        // The format is read at run time, so its placeholders are not checked by the compiler;
        // cost comes first, then gain.
        content->add_at(Label::create(fmt::format(fmt::runtime(terms.offer_format), numbers.cost, numbers.gain), font,
                                      DisplayManager::dullBlueColor()),
                        centre + Vec2(0, 150));
    } else {
        grey_out();
        content->add_at(Label::create(terms.limit_text, font, kRed), centre + Vec2(0, 150));
    }
    content->add_at(
        Label::create(fmt::format(fmt::runtime(terms.count_format), numbers.done_today, numbers.daily_limit), font,
                      terms.count_color),
        centre + Vec2(0, 110));
}

void ExchangePanel::show() {
    if (Scene* running = stage().running_scene()) running->add(this);
}

void ExchangePanel::show_from(Vec2 from) {
    from_ = from;
}

void ExchangePanel::do_enter() {
    Layer* content = content_layer_;
    // The resting place must be read before the layer is moved, as it is where the animation ends.
    const Vec2 rest = content->position();
    content->set_position(from_ - DisplayManager::Inst()->center());
    content->set_scale(0.1f);
    content->run(act::ease(Ease::ElasticOut, act::together({act::move_to(0.8f, rest), act::scale_to(0.8f, 1)})));
}

void ExchangePanel::do_exit() {
    Layer* content = content_layer_;
    content->run(act::sequence(
        {act::ease(Ease::ElasticIn, act::together({act::move_to(0.6f, from_ - DisplayManager::Inst()->center()),
                                                   act::scale_to(0.6f, 0.1f)})),
         act::call([this] { close(); })}));
}

void ExchangePanel::on_enter() {
    PopupLayer::on_enter();
    observe(reply_name(terms_.cid), [this] { on_reply(); });
}

void ExchangePanel::on_exit() {
    stop_observing();
    PopupLayer::on_exit();
}

void ExchangePanel::on_back() {
    const bool acts = back_key.press(terms_.class_name);
    if (acts) close();
}

void ExchangePanel::close() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    remove();
}

void ExchangePanel::buy() {
    Waiting::send([this] { send(terms_.cid); });
}

void ExchangePanel::on_exchanged() {
    AudioManager::Inst()->comfirm_effect();
    Loading2::Inst()->remove();
    // scene() is asked for while the panel is still on it, so close() has to stay last.
    PromptLayer::create()->show_prompt(scene(), terms_.success_text);
    post(notify::kUpdataMoney);
    close();
}

}  // namespace vardel
