/*
 * Brings the game up and follows the app in and out of the background. The launch sets up the
 * stage, files and shell, then starts the managers and shows the logo scene. Going to the
 * background pauses the stage and sound and closes the web socket; coming back undoes these steps.
 * The host and deployment are read throughout, so both must be filled in beforehand.
 */
#include "app/AppDelegate.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/GameShell.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/Deployment.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "net/WSManager.h"
#include "ui/common/SpecialManager.h"
#include "ui/entry/LogoScene.h"

namespace vardel {
namespace {

constexpr float kDesignHeight = 1136;
constexpr auto kCipherSignature = "pelmora";

/// Skips up to eight numbers, by the microseconds of the time.
void warm_up_random() {
    // Only the fraction of the second counts: at half a second this is 500000, and 500000 % 9
    // gives 5 draws. The count runs from 0 to 8.
    const auto microseconds = static_cast<int>(std::fmod(host().clock->now(), 1.0) * 1e6);
    for (int draws = microseconds % 9; draws > 0; --draws) random_int();
}

/// The device identifier alone logs the player in (the fast login), so the log shows only how long it is.
std::string masked(const std::string& credential) {
    return std::string(credential.size(), '*');
}

}  // namespace

AppDelegate::~AppDelegate() {
    host().audio->shut_down();
}

bool AppDelegate::launch() {
    stage().set_frame_interval(1.f / 60);
    warm_up_random();
    stage().set_design_height(kDesignHeight);
    // The folder and the cipher come before the managers, so that whatever these read through
    // files() is looked up with both in place.
    files().add_search_folder(deployment().resource_folder);
    files().set_cipher(deployment().cipher_key, kCipherSignature);
    // Set before the first scene, because lower layers reach the game's screens through the shell.
    set_shell(std::make_shared<GameShell>());

    ConfigManager::Inst()->config();
    AudioManager::Inst()->play_main_bgm();
    DataManager::Inst()->getLogin()->config_UUID();
    SpecialManager::Inst()->init();
    log_info("========UUID=========\n{}\n", masked(DataManager::Inst()->getLogin()->obtain_UUID()));
    log_info("========LoginScene::scene=========");
    stage().replace_scene(LogoScene::scene());
    return true;
}

void AppDelegate::enter_background() {
    stage().set_paused(true);
    AudioManager::Inst()->pause_music();
    AudioManager::Inst()->pause_effects();
    post(notify::kAppEnterBackgroundEvent);
    // Set before the socket closes, so code that reacts to the closing already finds it. The
    // return to the foreground likewise clears it before connecting.
    DataManager::Inst()->setChatOut(true);
    WSManager::Inst()->disconnect();
}

void AppDelegate::enter_foreground() {
    stage().set_paused(false);
    AudioManager::Inst()->resume_music();
    AudioManager::Inst()->resume_all_effects();
    post(notify::kAppEnterForegroundEvent);
    DataManager::Inst()->setChatOut(false);
    WSManager::Inst()->connect();
}

void AppDelegate::redirect_debug_log() {
    log_info("write debug info to file ....");
    const std::string path = files().writable_folder() + "debuginfo.txt";
    if (!std::freopen(path.c_str(), "a", stdout)) log_warning("cannot write to {}", path);
}

}  // namespace vardel
