/*
 * Builds the account and password form and turns its two buttons into notifications. Login posts
 * the typed account and password, and register asks for the other form. No request goes to the
 * server from here, so the observers decide what happens next.
 */
#include "ui/entry/LoginView.h"

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "engine/Stage.h"
#include "ui/entry/EntryForms.h"
#include "ui/entry/EntryKit.h"

namespace vardel {

LoginView::LoginView() {
    set_touch_enabled(true);
    const auto* display = DisplayManager::Inst();
    auto* form =
        add_at(Sprite::create("pic/loginScene/login_box.png"), Vec2(0.5f * display->W(), 0.65f * display->H()));
    account_box = entry::add_account_box(*form, {"點擊輸入帳號", false, 101, {0.58f, 0.76f}});
    password_box = entry::add_account_box(*form, {"點擊輸入密碼", true, 102, {0.58f, 0.5f}});
    auto* config = ConfigManager::Inst();
    // Filling the boxes sends nothing: the player can still edit both, and the login button reads
    // whatever they hold then.
    if (config->has_saved_account()) {
        account_box->set_text(config->saved_account());
        password_box->set_text(config->saved_password());
    }
    const float scale = DisplayManager::btn_scale();
    form->add(entry::menu_with(
        entry::picture_button("pic/loginScene/login_btn_login.png", scale, [this] { send_login_request(); }),
        form->at(0.5f, 0.22f)));
    form->add(entry::menu_with(
        entry::picture_button("pic/loginScene/login_btn_regist.png", scale, [this] { shift_to_registerview(); }),
        form->at(0.16f, 0.06f)));
}

bool LoginView::check_can_send_request() {
    // Only emptiness stops a login. The length and character rules belong to registration, so an
    // account of another shape still goes out.
    if (account_box->text().empty() || password_box->text().empty()) {
        entry::toast(this, "帳號密碼不能為空");
        return false;
    }
    return true;
}

void LoginView::send_login_request() {
    stage().set_focus(nullptr);
    if (!check_can_send_request()) return;
    post(notify::kStartLogin, Value::dict({{"account", account_box->text()}, {"password", password_box->text()}}));
}

void LoginView::shift_to_registerview() {
    post(notify::kShiftToRegisterview);
}

}  // namespace vardel
