// The login through the phone's login service: a tap starts it, the scene waits for its answer and then logs in
// with the session that it gives.
#pragma once

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class YiJieLoginScene : public Layer, public OVMessageBoxDelegate {
public:
    static Ref<Scene> scene();
    YiJieLoginScene();

    void create_views();
    /// One emitter of falling petals, of kind 1 to 6.
    void init_snow(int kind);
    void show_nicknameview();
    void startCallBack(Button* sender);
    void updataLoginStatus();
    /// The answer to "log in again?".
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    void fast_login_callback_900();
    void game_login_callback_902();
    void save_nickname_callback_904();

    void on_enter() override;
    void on_exit() override;

private:
    void start_sdk_login();
    void show_buttons(bool shown);

    Sprite* background = nullptr;
    Button* btn_fast = nullptr;
    Button* btn_qq = nullptr;
    Button* btn_wechat = nullptr;
    Menu* button_menu = nullptr;
    /// Once the player is logged in and names herself, the login buttons stay away.
    Weak<Node> nickname_form;
    /// The kind of the last tapped button, which a retry reuses.
    int login_kind = 1;
};

}  // namespace vardel
