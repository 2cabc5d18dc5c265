/*
 * Logs the player in through the phone's SDK and then through the game's own servers. A tap starts
 * the SDK login, whose result is polled rather than called back; success leads to request 900, its
 * reply to request 902, and that reply either to the hub or to the nickname form. A saved nickname
 * then opens the hub as well. The loading overlay is taken down and put up again between the
 * steps, and the buttons return whenever a step fails.
 */
#include "ui/entry/YiJieLoginScene.h"

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/ShowComp.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/CreateName.h"
#include "ui/entry/EntryKit.h"

namespace vardel {
namespace {

// The phone's side sets this status, and the scene puts it back to kPending once it has read a
// result.
enum LandStatus { kPending = 0, kSucceeded = 1, kFailed = 2 };
// Serves both as the button's tag and as the login kind passed to the SDK, so changing a value
// changes what is asked for.
enum ButtonKind { kSingleOrQq = 1, kWechat = 2 };

/// This channel offers QQ and WeChat.
constexpr int kTwoButtonChannel = 7;
/// This channel reports a failed login by a toast alone.
constexpr int kToastChannel = 900;
constexpr int kButtonDepth = 10;
constexpr float kPollSeconds = 0.5f;
constexpr float kButtonScale = 1.01f;

int channel() {
    return ConfigManager::Inst()->can;
}

}  // namespace

Ref<Scene> YiJieLoginScene::scene() {
    return Scene::with(make<YiJieLoginScene>());
}

YiJieLoginScene::YiJieLoginScene() {
    pictures().load_sheet("pic/loginScene/login_hua.plist");
    const auto* display = DisplayManager::Inst();
    background = add_at(Sprite::create("pic/loginScene/login_bg2.png"), display->center());
    add_at(Sprite::create("pic/loginScene/login_logo.png"), Vec2(display->W() / 2, 0.16f * display->H()));
}

void YiJieLoginScene::on_enter() {
    observe(reply_name(900), &YiJieLoginScene::fast_login_callback_900);
    observe(reply_name(902), &YiJieLoginScene::game_login_callback_902);
    observe(reply_name(904), &YiJieLoginScene::save_nickname_callback_904);
    // After a refused or unanswered login the buttons come back, so that the player can try again.
    observe(notify::kRequestGaveUp, [this] {
        if (!nickname_form) show_buttons(true);
    });
    set_touch_enabled(true);
    create_views();
}

void YiJieLoginScene::on_exit() {
    stage().set_focus(nullptr);
}

void YiJieLoginScene::init_snow(int kind) {
    entry::init_snow(*this, kind);
}

void YiJieLoginScene::create_views() {
    // The scene can be entered more than once; the old menu goes first so that its buttons don't
    // lie under the new ones.
    if (button_menu) button_menu->remove();
    const auto* display = DisplayManager::Inst();
    const float sw = display->ScreenWidth(), sh = display->ScreenHeight();
    auto menu = Menu::at_origin();
    auto add_button = [&](const char* path, int tag, Vec2 position, bool pressed_only) {
        // Setting the handler afterwards replaces the sound that the button is made with, so it sounds here.
        Ref<Button> button =
            entry::scaled_button(path, pressed_only ? 1 : kButtonScale, kButtonScale, {}, TapSound::None);
        button->set_callback([this, item = button.get()] {
            PictureButton::play(TapSound::Common);
            startCallBack(item);
        });
        return menu->add_at(button, position, {}, tag);
    };
    // The old pointers belonged to the removed menu. A channel fills either btn_fast or the other
    // two, and the rest must be null for show_buttons() to skip them.
    btn_fast = btn_qq = btn_wechat = nullptr;
    if (channel() == kTwoButtonChannel) {
        btn_qq = add_button("pic/loginScene/login_qq.png", kSingleOrQq, {0.5f * sw - 150, 0.3f * sh}, false);
        btn_wechat = add_button("pic/loginScene/login_wechat.png", kWechat, {0.5f * sw + 150, 0.3f * sh}, true);
    } else {
        btn_fast = add_button("pic/loginScene/login_btn_fast3.png", kSingleOrQq, {0.5f * sw + 160, 0.3f * sh}, true);
    }
    button_menu = add(menu, kButtonDepth);

    entry::add_glow(*background);
    entry::add_version_label(*this, {0.85f * display->W(), 0.04f * display->H()});
    for (int kind = 1; kind <= 6; ++kind) init_snow(kind);
}

void YiJieLoginScene::show_buttons(bool shown) {
    for (Button* button : {btn_fast, btn_qq, btn_wechat}) {
        if (button) button->set_visible(shown);
    }
}

void YiJieLoginScene::startCallBack(Button* sender) {
    // Kept in the scene because a retry from the message box comes without a button to read the
    // tag from.
    login_kind = sender->tag();
    start_sdk_login();
}

void YiJieLoginScene::start_sdk_login() {
    Loading2::Inst()->show_loading();
    JNIController::isLanding(login_kind);
    // The SDK call gives no result here, so the status is polled twice a second until
    // updataLoginStatus() sees success or failure and cancels the polling.
    every(kPollSeconds, &YiJieLoginScene::updataLoginStatus);
}

void YiJieLoginScene::updataLoginStatus() {
    // While the login is pending neither branch runs, and the next poll looks again.
    const int status = JNIController::getLandStatus();
    if (status == kSucceeded) {
        // Reset before anything else, so that the polling of a later login doesn't take this old
        // result for its own.
        JNIController::setLandStatus(kPending);
        Loading2::Inst()->remove();
        cancel(&YiJieLoginScene::updataLoginStatus);
        // Hidden while the game's servers are asked, so that no second login can be tapped;
        // kRequestGaveUp brings them back.
        show_buttons(false);
        const std::string session = JNIController::getSessionid();
        DataManager::Inst()->getLogin()->setUUid(session);
        // The first overlay covered the SDK login. This one covers request 900 and comes down in
        // its reply.
        Loading2::Inst()->show_loading();
        ConfigManager::Inst()->save_login_type(1);
        NetManager::Inst()->fast_login_900(session, channel());
        PromptLayer::show("登錄成功");
    } else if (status == kFailed) {
        JNIController::setLandStatus(kPending);
        Loading2::Inst()->remove();
        cancel(&YiJieLoginScene::updataLoginStatus);
        show_buttons(true);
        // On this channel the buttons, shown again above, are the only way to retry. Elsewhere the
        // box offers a retry or leaving the game.
        if (channel() == kToastChannel) return PromptLayer::show("登錄失敗");
        auto box = OVMessageBox::create_with_message("登錄失敗,是否重新登錄?", this, OV_AVATAR_TYPE::None,
                                                     OV_BUTTON_TYPE::YesNo, false);
        box->show(MessageBoxBase::kLowDepth);
    }
}

void YiJieLoginScene::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    // The box is dismissed whatever was chosen, before a retry puts up the loading overlay or
    // cancel leaves the game.
    box->animation_out();
    if (type != OV_BUTTON_TYPE::YesNo) return;
    // The retry has no tapped button, so it asks for the kind of the last tap.
    if (tag == OV_BUTTON_TAGS::Confirm) return start_sdk_login();
    if (tag == OV_BUTTON_TAGS::Cancel) {
        Loading2::Inst()->remove();
        JNIController::exitGame(ConfigManager::Inst()->baiOrYijie);
    }
}

void YiJieLoginScene::fast_login_callback_900() {
    Loading2::Inst()->remove();
    auto* config = ConfigManager::Inst();
    // An id already saved is kept; only a device without one stores the id of this login.
    if (!config->has_saved_uuid()) config->save_uuid(DataManager::Inst()->getLogin()->obtain_UUID());
    Loading2::Inst()->show_loading();
    NetManager::Inst()->login_game_server_902();
}

void YiJieLoginScene::game_login_callback_902() {
    Loading2::Inst()->remove();
    // An empty nickname marks a player who hasn't named herself yet. She stays in this scene, so
    // the sound settings and music are started here instead of the hub being opened.
    if (!DataManager::Inst()->getShow()->nickname().empty()) return shell().go_to_hub();
    show_nicknameview();
    AudioManager::Inst()->first_run_config();
    AudioManager::Inst()->play_main_bgm();
}

void YiJieLoginScene::show_nicknameview() {
    // Remembering the form also changes the handler of kRequestGaveUp: once it is set, a failed
    // request no longer brings the login buttons back beneath it.
    nickname_form = add(CreateName::create());
}

// Reached only after the nickname form, since a player who already has a name goes to the hub
// straight from reply 902.
void YiJieLoginScene::save_nickname_callback_904() {
    // The wait overlay goes with this scene.
    DataManager::Inst()->onEvent("启动事件", "昵称界面", "完成昵称界面");
    shell().go_to_hub();
}

}  // namespace vardel
