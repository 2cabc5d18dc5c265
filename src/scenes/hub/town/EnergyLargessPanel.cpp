/*
 * Shows an energy gift with a single take button and sends its claim as request 301. The
 * constructor builds the picture and the menu, and entering the stage starts listening for the
 * reply and greys the button if nothing can be taken. The reply checks the button again, then
 * starts the flying energy and tells the rest of the hub to refresh.
 */
#include "scenes/hub/town/EnergyLargessPanel.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PictureButton.h"
#include "ui/common/Waiting.h"

namespace vardel {

Ref<EnergyLargessPanel> EnergyLargessPanel::create() {
    return make<EnergyLargessPanel>();
}

void EnergyLargessPanel::show(Node* parent) {
    if (parent) parent->add(create());
}

EnergyLargessPanel::EnergyLargessPanel() {
    const auto* display = DisplayManager::Inst();
    add_at(Sprite::create("res/pic/mask.png"), display->center());
    auto content = Layer::create();
    content_layer_ = add(content);
    Sprite* picture =
        content->add_at(Sprite::create("pic/panel/energylargess/energylargess_panel.png"), display->center());
    panel_picture_ = picture;
    set_panel(picture);
    auto take = PictureButton::create(
        "pic/panel/energylargess/energylargess_btn_take.png", [this] { on_take(); }, TapSound::None);
    auto menu = Menu::at_origin({take});
    take->set_position(picture->at(0.5f, 0.1f));
    // Kept so that update_state() can disable and tint the whole menu later.
    take_menu_ = picture->add(menu);
}

void EnergyLargessPanel::on_enter() {
    PopupLayer::on_enter();
    // Listening starts on entering and ends in on_exit(), so a reply is handled only while the
    // panel is on the stage.
    Waiting::on_reply(*this, 301, [this](const Value& reward) { nc_take_energy_301(reward); });
    update_state();
}

void EnergyLargessPanel::on_exit() {
    stop_observing();
    PopupLayer::on_exit();
}

bool EnergyLargessPanel::on_touch_began(const Touch& touch) {
    // Outside, it closes without a sound, and the touch goes on to what lies below.
    if (Sprite* picture = panel_picture_; picture && !picture->stage_bounds().contains(touch.location)) {
        remove();
        return false;
    }
    // A touch on the picture is kept: let through, it would open the building hidden under the panel.
    return true;
}

// Goes through close(), with its sound and the reset of the back key, where a touch outside calls
// remove() alone.
void EnergyLargessPanel::on_back() {
    const bool acts = back_key.press("EnergyLargessPanel");
    if (acts) close();
}

void EnergyLargessPanel::close() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    remove();
}

void EnergyLargessPanel::on_take() {
    Waiting::send([] { NetManager::Inst()->take_energy_reward_301(); });
}

// Either flag at 1 leaves the button as it is. The method only ever disables, so a button once
// greyed stays grey for the life of the panel.
void EnergyLargessPanel::update_state() {
    const auto* news = DataManager::Inst()->getNews();
    if (news->EL1 == 1 || news->EL2 == 1) return;
    Menu* menu = take_menu_;
    menu->set_enabled(false);
    menu->set_color({166, 166, 166});
}

void EnergyLargessPanel::nc_take_energy_301(const Value& reward) {
    update_state();
    const auto* display = DisplayManager::Inst();
    // The amount comes from the reply itself. The start point is text, halfway across the screen
    // and at 0.4 of its height: on a screen 1000 high, y is 400.
    post(notify::kNeedEnergyFly,
         Value::dict({{"num", reward.as_int()},
                      {"from", fmt::format("{{{:f},{:f}}}", display->halfW(), 0.4f * display->H())}}));
    post(notify::kUpdataMoney);
    post(notify::kUpdateNewsStatus);
}

}  // namespace vardel
