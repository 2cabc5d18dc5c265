/*
 * Collects an account and a repeated password, checks them, and shows the privacy policy before
 * anything is posted. Acceptance comes back as a notification observed since construction, and
 * only then do the account and password go out in another notification. A cancelled policy
 * therefore leaves the form waiting with its contents.
 */
#include "ui/entry/RegisterView.h"

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "engine/Stage.h"
#include "ui/entry/EntryForms.h"
#include "ui/entry/EntryKit.h"
#include "ui/entry/PrivacyPolicyView.h"

namespace vardel {
namespace {

constexpr int kShortest = 6;
constexpr int kLongest = 16;

// Both ends are allowed: 6 and 16 pass, 5 and 17 fail. The size is in bytes, which equals the
// number of characters only for plain letters and digits, so the character check has to run first.
bool length_fits(const std::string& text) {
    return text.size() >= kShortest && text.size() <= kLongest;
}

}  // namespace

RegisterView::RegisterView() : validator(std::make_unique<AccountValidate>()) {
    set_touch_enabled(true);
    // Observed from here until the view is destroyed, whether or not it is showing.
    observe(notify::kAgreePP, &RegisterView::start_regist);
    const auto* display = DisplayManager::Inst();
    auto* form =
        add_at(Sprite::create("pic/loginScene/regist_box.png"), Vec2(0.5f * display->W(), 0.65f * display->H()));
    account_box = entry::add_account_box(*form, {"請輸入帳號", false, 101, {0.58f, 0.858f}});
    password_box = entry::add_account_box(*form, {"請輸入密碼", true, 102, {0.58f, 0.648f}});
    confirm_box = entry::add_account_box(*form, {"重複該密碼", true, 103, {0.58f, 0.435f}});
    const float scale = DisplayManager::btn_scale();
    form->add(entry::menu_with(
        entry::picture_button("pic/loginScene/login_regist.png", scale, [this] { send_register_request(); }),
        form->at(0.5f, 0.19f)));
    form->add(entry::menu_with(
        entry::picture_button("pic/loginScene/login_return.png", scale, [this] { shift_to_loginview(); }),
        form->at(0.12f, 0.06f)));
}

// Reports just the first problem found, so the order of the branches decides the message. Account
// "abc" with an empty confirmation is told about the empty field, not about the length. An empty
// password that reaches the length test fails there, as 0 is below 6.
bool RegisterView::check_can_send_request() {
    const std::string& account = account_box->text();
    const std::string& password = password_box->text();
    const char* complaint = nullptr;
    if (!validator->check_legal_text(account) || !validator->check_legal_text(password)) {
        complaint = "帳號密碼不能使用特殊字符及漢字";
    } else if (account.empty() || confirm_box->text().empty()) {
        complaint = "帳號密碼不能為空";
    } else if (!length_fits(account)) {
        complaint = "帳號為6－16位英文及數字";
    } else if (!length_fits(password)) {
        complaint = "密碼為6－16位英文及數字";
    } else if (password != confirm_box->text()) {
        complaint = "兩次輸入的密碼不一致";
    }
    if (complaint) entry::toast(this, complaint);
    return complaint == nullptr;
}

void RegisterView::send_register_request() {
    stage().set_focus(nullptr);
    if (check_can_send_request()) show_privacy_policy();
}

void RegisterView::show_privacy_policy() {
    // Added to the scene rather than to this view, so the policy isn't tied to the form's own
    // position or visibility. Outside a scene nothing is shown.
    if (Scene* holder = scene()) holder->add(PrivacyPolicyView::create());
}

void RegisterView::start_regist() {
    // The boxes are read at acceptance, not when the check ran, and aren't checked again.
    post(notify::kStartRegist, Value::dict({{"account", account_box->text()}, {"password", password_box->text()}}));
}

void RegisterView::shift_to_loginview() {
    post(notify::kShiftToLoginview);
}

}  // namespace vardel
