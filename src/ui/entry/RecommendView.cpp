/*
 * Builds a small panel with one optional code box, and sends the code when the player confirms.
 * The panel stays open under the loading overlay until the reply arrives, then tells the observers
 * of the money to refresh and closes. Cancel, an empty code and the reply all close it through the
 * same method.
 */
#include "ui/entry/RecommendView.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "engine/Label.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PictureButton.h"
#include "ui/entry/EntryKit.h"

namespace vardel {
namespace {

constexpr int kCodeCharacters = 10;

}  // namespace

void RecommendView::show(Node* parent) {
    parent->add(create());
}

RecommendView::RecommendView() {
    back_key.reset();
    const auto* display = DisplayManager::Inst();
    const std::string font = DisplayManager::fangzhengFont();
    panel_bg = add_at(Sprite::create("pic/panel/energybuy/eb_panel.png"), Vec2(display->W() / 2, 0.55f * display->H()));
    Sprite& panel = *panel_bg;
    auto* field = panel.add_at(Sprite::create("pic/panel/totalRecharge/red_bg.png"), panel.middle());
    panel.add_at(Label::create("填寫推薦人提供的推薦碼(可選)", Font{font, 24}, DisplayManager::defalutColor()),
                 panel.at(0.5f, 0.82f));

    auto box = EditBox::create({260, 40}, "pic/loginScene/99.png", Font{font, 24});
    box->set_max_length(kCodeCharacters);
    box->set_text_color(DisplayManager::defalutColor());
    box->set_placeholder("請輸入推薦碼");
    code_box = field->add_at(box, field->middle());

    auto buttons = Menu::at_origin();
    // Made without a tap sound because remove() plays the go-back sound itself; another one here
    // would be heard on top of it.
    buttons->add_at(PictureButton::create(
                        "pic/common/btn_cancel.png", [this] { remove(); }, TapSound::None),
                    panel.at(0.25f, 0.15f));
    buttons->add_at(PictureButton::create(
                        "pic/common/btn_confirm.png", [this] { buy(); }, TapSound::Confirm),
                    panel.at(0.75f, 0.15f));
    panel.add(buttons);
}

void RecommendView::on_enter() {
    PopupLayer::on_enter();
    // The handler answers request 335, the one that buy() sends, whatever the number in its name
    // suggests.
    observe(reply_name(335), &RecommendView::buy_energy_callback_101);
}

void RecommendView::buy() {
    const std::string code = code_box->text();
    // The code is optional, so an empty box closes the panel before any overlay is shown or
    // request sent.
    if (code.empty()) return remove();
    Loading2::Inst()->show_loading();
    NetManager::Inst()->commit_referral_335(code);
}

void RecommendView::buy_energy_callback_101() {
    // Takes down the overlay that buy() put up.
    Loading2::Inst()->remove();
    post(notify::kUpdataMoney);
    remove();
}

void RecommendView::remove() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    Layer::remove();
}

}  // namespace vardel
