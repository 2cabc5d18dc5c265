/*
 * Builds the settings panel in init() and keeps the point it opened from, so that it can grow out
 * of that point and shrink back into it. The sound switches act at once on the audio manager,
 * while a new nickname is only posted for an observer to handle. Which of the lower buttons appear
 * depends on the channel and on whether the player has committed her identity. Most ways out pass
 * through remove(), which adds the go-back sound.
 */
#include "ui/entry/SettingPanel.h"

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/FileManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/PlayerComp.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/EntryKit.h"
#include "ui/entry/GiftPanel.h"

namespace vardel {
namespace {

/// The channel that hands out no free diamonds.
constexpr int kNoFreeDiamondsChannel = 8;
/// The channel whose players may go back to the phone's login.
constexpr int kReloginChannel = 900;
constexpr int kNameCharacters = 12;
constexpr float kRowPressedScale = 1.02f;
constexpr Color kIdColor{255, 85, 132};

// Picture 0 is off and picture 1 is on, and on_music() and on_effect() read the index the same
// way, so the order of the two must not change. The index is set before a callback is attached, so
// showing the current state runs no handler.
Ref<Toggle> switch_of(const char* off, const char* on, bool is_on) {
    auto toggle = Toggle::create({Sprite::create(off), Sprite::create(on)}, {});
    toggle->set_index(is_on ? 1 : 0);
    return toggle;
}

}  // namespace

Ref<SettingPanel> SettingPanel::create(const std::string& rename_cost_text) {
    auto panel = make<SettingPanel>();
    return panel->init(rename_cost_text) ? panel : nullptr;
}

SettingPanel::SettingPanel() = default;

bool SettingPanel::init(const std::string& rename_cost_text) {
    back_key.reset();
    const auto* display = DisplayManager::Inst();
    const std::string font = DisplayManager::fangzhengFont();
    panel_bg = add_at(Sprite::create("pic/panel/setting/set_panel.png"), display->center());
    set_panel(panel_bg);
    Sprite& panel = *panel_bg;
    const float w = panel.bounds().width;

    auto box = EditBox::create({222, 40}, "pic/panel/setting/nnr_bar.png", Font{font, 22});
    box->set_max_length(kNameCharacters);
    box->set_text_color(DisplayManager::defalutColor());
    box->set_placeholder("點此輸入新昵稱");
    rename_box = panel.add_at(box, panel.at(0.4f, 0.68f));
    auto commit = PictureButton::create(
        "pic/panel/setting/nnr_commit.png", [this] { onBtnCommitRest(); }, TapSound::Confirm);
    commit->add_at(Label::create(rename_cost_text, Font{font, 20}), commit->middle());
    panel.add(entry::menu_with(commit, {0.82f * w, rename_box->y()}));

    panel.add_anchored(Label::create(DataManager::Inst()->getLogin()->obtain_sid(), Font{font, 24}, kIdColor),
                       anchor::kLeft, panel.at(0.22f, 0.85f));

    auto* sound = AudioManager::Inst();
    auto music =
        switch_of("pic/panel/setting/set_music_off.png", "pic/panel/setting/set_music_on.png", sound->is_music_on());
    // The toggle is captured as a plain pointer: a Ref held in its own callback would keep the
    // toggle alive for ever. The menu holds it while the panel lives.
    music->set_callback([this, item = music.get()] { on_music(item); });
    auto effects =
        switch_of("pic/panel/setting/set_effect_off.png", "pic/panel/setting/set_effect_on.png", sound->is_effect_on());
    effects->set_callback([this, item = effects.get()] { on_effect(item); });
    auto switches = Menu::at_origin();
    switches->add_at(music, panel.at(0.5f, 0.315f) - Vec2(0.09f * w, 0));
    switches->add_at(effects, panel.at(0.5f, 0.315f) + Vec2(0.09f * w, 0));
    panel.add(switches);

    auto row = Menu::at_origin();
    auto gift = entry::scaled_button("pic/panel/setting/set_gift.png", 1, kRowPressedScale, [this] { on_take_gift(); });
    // Both conditions must hold: a player who has committed her identity gets no offer on any
    // channel, and channel 8 never makes it.
    const bool offers_free =
        !DataManager::Inst()->getPlayer()->hasCommitIdentity() && ConfigManager::Inst()->can != kNoFreeDiamondsChannel;
    if (offers_free) {
        auto free =
            entry::scaled_button("pic/panel/setting/set_free.png", 1, kRowPressedScale, [this] { on_free_diam(); });
        auto* caption =
            free->add_anchored(Label::create("免費獲取", Font{font, 20}), anchor::kRight, free->at(0.8f, 0.5f));
        // The caption is anchored at its right edge, so its position is where the text ends. The
        // picture, anchored at its left, starts there with a small overlap of 2, and follows if
        // the caption is moved.
        free->add_anchored(Sprite::create("pic/panel/setting/inde_diam_3.png"), anchor::kLeft,
                           caption->position() + Vec2(-2, 4));
        // Two buttons stand evenly about the middle, 80 to either side on a panel 500 wide; alone,
        // the gift button takes the middle itself.
        row->add_at(gift, panel.at(0.5f, 0.14f) - Vec2(0.16f * w, 0));
        row->add_at(free, panel.at(0.5f, 0.14f) + Vec2(0.16f * w, 0));
    } else {
        row->add_at(gift, panel.at(0.5f, 0.14f));
    }
    panel.add(row);

    if (ConfigManager::Inst()->can == kReloginChannel) {
        auto relogin = entry::scaled_button("pic/baseScene/base_unrelogin.png", 1, kRowPressedScale,
                                            [this] { unreloginCallback(); });
        // Anchored by its top at -10, the button hangs outside the panel picture instead of
        // covering the row above.
        relogin->set_anchor(anchor::kTop);
        panel.add(entry::menu_with(relogin, {0.5f * w, -10}));
    }
    return true;
}

// Records the point that do_enter() and do_exit() both use, so it has to run before either. The
// growth itself isn't started here.
void SettingPanel::show_from(Vec2 point) {
    grow_from = point;
    panel_bg->set_position(point + Vec2(20, 25));
    stage().running_scene()->add(this);
}

void SettingPanel::do_enter() {
    // Adding the centre back gives grow_from again: with centre (320, 480) and point (100, 900),
    // start is (-220, 420) and the panel begins at (100, 900). This drops the small offset that
    // show_from() had added.
    const Vec2 start = grow_from - DisplayManager::Inst()->center();
    panel_bg->set_position(DisplayManager::Inst()->center() + start);
    panel_bg->set_visible(true);
    panel_bg->run(act::together({act::move_to(0.1f, DisplayManager::Inst()->center()), act::scale_to(0.1f, 1)}));
}

void SettingPanel::do_exit() {
    // Removal is the second step of the sequence, so it waits for the 0.1 second shrink; removing
    // the panel directly would cut the animation off.
    panel_bg->run(act::sequence(
        {act::together({act::move_to(0.1f, grow_from), act::scale_to(0.1f, 0.1f)}), act::call([this] { remove(); })}));
}

// An empty name has its own message and is tested first. Either refusal leaves the panel open,
// while an accepted name is posted and the panel closes without waiting for the result.
void SettingPanel::onBtnCommitRest() {
    const std::string name = rename_box->text();
    if (name.empty()) return PromptLayer::show("請輸入要修改名稱~!");
    if (FileManager::Inst()->is_illegal(name)) return PromptLayer::show("名稱中包含非法字符~!");
    post(notify::kOnResetNickname, name);
    remove();
}

// Each switch sounds as a button does, before it acts: turning the effects off is still heard, turning them on not yet.
void SettingPanel::on_music(Toggle* toggle) {
    PictureButton::play(TapSound::Common);
    AudioManager::Inst()->set_music_on(toggle->index() != 0);
}

void SettingPanel::on_effect(Toggle* toggle) {
    PictureButton::play(TapSound::Common);
    AudioManager::Inst()->set_effect_on(toggle->index() != 0);
}

void SettingPanel::on_take_gift() {
    // The scene is looked up before remove(), because a panel that has been taken out no longer
    // has one to add the gift panel to.
    if (Scene* holder = scene()) holder->add(GiftPanel::create());
    remove();
}

void SettingPanel::on_free_diam() {
    // Calls the base class directly, so no go-back sound plays as the identity form opens. The
    // lines after it use only shared objects, not the panel's members.
    Layer::remove();
    const auto* display = DisplayManager::Inst();
    shell().open_identity_form({display->W() / 2, 0.75f * display->H()});
}

// Tells the phone's side first, then starts the login over. The auto-login setting is left alone
// here, unlike in back_to_login().
void SettingPanel::unreloginCallback() {
    JNIController::isUnLanding();
    DataManager::Inst()->relogin();
}

void SettingPanel::back_to_login() {
    // Cleared before relogin(), so that the new login already finds the setting off.
    DataManager::Inst()->setAutoLogin(0);
    DataManager::Inst()->relogin();
}

void SettingPanel::remove() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    Layer::remove();
}

}  // namespace vardel
