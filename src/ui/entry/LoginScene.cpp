/*
 * Signs the player in and moves on to the hub, either from saved details or through the login,
 * register and nickname views. Each request is answered by a notification whose handler starts the
 * next one: a device login (900) or an account login (901) leads to the game server login (902),
 * and a registration (903) goes through 901 first. After 902 a player with a nickname goes to the
 * hub, and one without is asked for it and goes there after 904. The views are built only when
 * they are needed, so an empty view_container means that an automatic login is still being tried.
 */
#include "ui/entry/LoginScene.h"

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/ShowComp.h"
#include "engine/Label.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PictureButton.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/CreateName.h"
#include "ui/entry/EntryKit.h"
#include "ui/entry/LoginView.h"
#include "ui/entry/RegisterView.h"

namespace vardel {
namespace {

// The numbers are what ConfigManager stores and what try_auto_login() compares on a later launch,
// so changing them would make an existing saved choice mean something else.
enum class LoginKind { None = 0, Device = 1, Account = 2 };

constexpr auto kNoNetwork = "沒有網絡, 請檢查設置!~";
constexpr Color kCopyrightColor{41, 21, 11};

void save_login_kind(LoginKind kind) {
    ConfigManager::Inst()->save_login_type(static_cast<int>(kind));
}

}  // namespace

Ref<Scene> LoginScene::scene() {
    return Scene::with(make<LoginScene>());
}

LoginScene::LoginScene() {
    set_touch_enabled(true);
    pictures().load_sheet("pic/loginScene/login_hua.plist");
    const auto* display = DisplayManager::Inst();
    const float w = display->W(), h = display->H();
    auto* background = add_at(Sprite::create("pic/loginScene/login_bg2.png"), display->center());
    add_at(Sprite::create("pic/loginScene/login_logo.png"), Vec2(w / 2, 0.16f * h));
    entry::add_glow(*background);
    entry::add_version_label(*this, {0.85f * w, 0.055f * h});
    for (int kind = 1; kind <= 6; ++kind) init_snow(kind);
}

void LoginScene::on_enter() {
    // All observers are in place before try_auto_login() sends anything, so no answer can arrive
    // unheard.
    observe(notify::kShiftToRegisterview, &LoginScene::show_registview);
    observe(notify::kShiftToLoginview, &LoginScene::show_loginview);
    observe(notify::kStartLogin, &LoginScene::start_login);
    observe(notify::kStartRegist, &LoginScene::start_regist);
    observe(reply_name(900), &LoginScene::fast_login_callback_900);
    observe(reply_name(901), &LoginScene::account_login_callback_901);
    observe(reply_name(902), &LoginScene::game_login_callback_902);
    observe(reply_name(903), &LoginScene::account_regist_callback_903);
    observe(reply_name(904), &LoginScene::save_nickname_callback_904);
    observe(reply_name(999), &LoginScene::get_info_999);
    // A saved login that the server refused, or that got no answer, leaves the player the manual views.
    observe(notify::kRequestGaveUp, [this] {
        // When the views are up already, a failed request leaves them as they are, with whatever
        // was typed.
        if (!view_container) show_manual_views();
    });

    // The prompt does not stop the login, which is still tried on the next line.
    if (NetManager::Inst()->obtain_net_env() == 0) PromptLayer::show(kNoNetwork);
    if (!try_auto_login()) show_manual_views();
}

void LoginScene::on_exit() {
    stage().set_focus(nullptr);
}

// True means that a request has been sent, not that it worked; the outcome comes through the
// observers. Each kind also needs its saved details: kind 2 without a saved account, for example,
// falls through to false and the manual views.
bool LoginScene::try_auto_login() {
    if (DataManager::Inst()->getAutoLogin() == 0) return false;
    auto* config = ConfigManager::Inst();
    const int kind = config->saved_login_type();
    if (kind == static_cast<int>(LoginKind::Device) && config->has_saved_uuid()) {
        Loading2::Inst()->show_loading();
        save_login_kind(LoginKind::Device);
        NetManager::Inst()->fast_login_900(config->saved_uuid(), config->can);
        return true;
    }
    if (kind == static_cast<int>(LoginKind::Account) && config->has_saved_account()) {
        Loading2::Inst()->show_loading();
        save_login_kind(LoginKind::Account);
        NetManager::Inst()->account_login_901(config->saved_account(), config->saved_password());
        return true;
    }
    return false;
}

void LoginScene::show_manual_views() {
    // Besides preventing another automatic try, the 0 tells account_login_callback_901() that the
    // details were typed in and are to be saved.
    DataManager::Inst()->setAutoLogin(0);
    create_views();
    show_registview();
    // Showing a view empties the container first, so the login view, put up last, is the one that
    // stays.
    show_loginview();
}

void LoginScene::init_snow(int kind) {
    entry::init_snow(*this, kind);
}

void LoginScene::create_views() {
    // The map holds a reference to each view, so a view taken out of the container lives on and
    // can be shown again. Calling this again replaces all three with new ones.
    views = {{"login", LoginView::create()}, {"regist", RegisterView::create()}, {"nickname", CreateName::create()}};
    if (view_container) view_container->remove();
    view_container = add(Layer::create());
}

// An unknown key gives null here, while views.at(), used by the show methods, throws.
Node* LoginScene::view(const std::string& key) const {
    const auto found = views.find(key);
    return found == views.end() ? nullptr : found->second.get();
}

void LoginScene::empty_container() {
    if (view_container) view_container->remove_children();
}

void LoginScene::show_registview() {
    // The notification may come while no views exist, during an automatic login; there is nothing
    // to switch then. The other show methods keep the same rule.
    if (!view_container) return;
    empty_container();
    view_container->add(views.at("regist"));
}

void LoginScene::show_loginview() {
    if (!view_container) return;
    empty_container();
    view_container->add(views.at("login"));
    // The button lives only while the login view shows, so each return to it brings a fresh, enabled one.
    const auto* display = DisplayManager::Inst();
    // The handler needs the button itself, so it is set afterwards, and sounds on its own: setting it replaces the
    // sound that a button is made with.
    Ref<Button> fast = PictureButton::create("pic/loginScene/login_btn_fast.png", {}, TapSound::None);
    // The button owns this handler, so the handler holds a plain pointer to it. A Ref in its place
    // would make the button keep itself alive.
    fast->set_callback([this, item = fast.get()] {
        PictureButton::play(TapSound::Confirm);
        fast_login(item);
    });
    view_container->add(entry::menu_with(fast, display->center() - Vec2(0, 0.16f * display->H())));
}

void LoginScene::show_nicknameview() {
    if (!view_container) return;
    empty_container();
    view_container->add(views.at("nickname"));
}

void LoginScene::fast_login(Button* item) {
    // Disabled so that a second tap cannot send the login twice. It is not enabled again;
    // returning to the login view makes a new button.
    item->set_enabled(false);
    Loading2::Inst()->show_loading();
    // The kind is saved before the answer is known, but the UUID only in
    // fast_login_callback_900(). Until one has been saved, try_auto_login() does not take the
    // device path.
    save_login_kind(LoginKind::Device);
    NetManager::Inst()->fast_login_900(DataManager::Inst()->getLogin()->obtain_UUID(), ConfigManager::Inst()->can);
}

void LoginScene::start_login(const Value& request) {
    // Kept because the reply handlers receive no account or password and read them from here when
    // they save.
    login_request = request;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->account_login_901(request["account"].as_string(), request["password"].as_string());
}

void LoginScene::start_regist(const Value& request) {
    login_request = request;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->account_regist_903(request["account"].as_string(), request["password"].as_string(),
                                           ConfigManager::Inst()->can);
}

void LoginScene::fast_login_callback_900() {
    Loading2::Inst()->remove();
    auto* config = ConfigManager::Inst();
    // After an automatic login the UUID is there already, so it is written only the first time.
    if (!config->has_saved_uuid()) config->save_uuid(DataManager::Inst()->getLogin()->obtain_UUID());
    NetManager::Inst()->login_game_server_902();
}

void LoginScene::account_login_callback_901() {
    // An automatic login leaves login_request unfilled, so saving after one would replace the
    // stored account and password with nothing.
    if (DataManager::Inst()->getAutoLogin() == 0) {
        // Typed in: remember it for the next launch.
        auto* config = ConfigManager::Inst();
        save_login_kind(LoginKind::Account);
        config->save_account(login_request["account"].as_string());
        config->save_password(login_request["password"].as_string());
    }
    NetManager::Inst()->login_game_server_902();
}

void LoginScene::account_regist_callback_903() {
    Loading2::Inst()->remove();
    auto* config = ConfigManager::Inst();
    save_login_kind(LoginKind::Account);
    config->save_account(login_request["account"].as_string());
    config->save_password(login_request["password"].as_string());
    Loading2::Inst()->show_loading();
    // Registering does not sign the player in, so the account login follows with the details just
    // saved, and its reply leads on to 902. The wait overlay was removed above and is raised again
    // for this second request.
    NetManager::Inst()->account_login_901(config->saved_account(), config->saved_password());
}

void LoginScene::game_login_callback_902() {
    // On the way to the hub the wait overlay goes with this scene.
    if (!DataManager::Inst()->getShow()->nickname().empty()) return shell().go_to_hub();
    Loading2::Inst()->remove();
    // After an automatic login no views have been built yet, and show_nicknameview() does nothing
    // without a container.
    if (!view_container) create_views();
    show_nicknameview();
    AudioManager::Inst()->first_run_config();
    AudioManager::Inst()->play_main_bgm();
}

void LoginScene::save_nickname_callback_904() {
    DataManager::Inst()->onEvent("启动事件", "昵称界面", "完成昵称界面");
    shell().go_to_hub();
}

void LoginScene::get_info_999(const Value& content) {
    const auto* display = DisplayManager::Inst();
    const Font font{DisplayManager::fangzhengFont(), 16};
    add_at(Label::create(content["copy_right1"].as_string(), font, kCopyrightColor),
           Vec2(display->W() / 2, 0.025f * display->H()));
    add_at(Label::create(content["copy_right2"].as_string(), font, kCopyrightColor),
           Vec2(display->W() / 2, 0.01f * display->H()));
}

}  // namespace vardel
