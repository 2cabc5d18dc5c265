// The settings pop-up of the top bar's name plate: a nickname change, the player's id, the sound switches, the gift
// code and free diamonds, and on one channel a way back to the phone's login.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/TextInput.h"
#include "ui/entry/EntryPanel.h"

namespace vardel {

class SettingPanel : public entry::EntryPanel {
public:
    /// `rename_cost_text` is the caption of the commit button.
    static Ref<SettingPanel> create(const std::string& rename_cost_text);
    SettingPanel();
    virtual bool init(const std::string& rename_cost_text);

    /// Grows the panel from a point of the running scene.
    void show_from(Vec2 point);
    void do_enter();
    void do_exit();

    void onBtnCommitRest();
    void on_music(Toggle* toggle);
    void on_effect(Toggle* toggle);
    void on_take_gift();
    void on_free_diam();
    void unreloginCallback();
    /// Forgets the saved login and goes back to the phone's login. Nothing offers it.
    void back_to_login();
    void remove() override;

    EditBox* getRenameBox() const { return rename_box; }
    Sprite* getPanel() const { return panel_bg; }

private:
    Sprite* panel_bg = nullptr;
    Vec2 grow_from;
    EditBox* rename_box = nullptr;
};

}  // namespace vardel
