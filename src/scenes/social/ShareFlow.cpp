/*
 * Puts a share button on the host's screen and follows a tap through to its outcome. share takes
 * the screenshot, opens the phone's share sheet and starts a poll every 0.1 seconds, which runs
 * until the status is one of the three outcomes. Only a completed share claims the daily reward,
 * through request 321, but the host hears of each outcome.
 */
#include "scenes/social/ShareFlow.h"

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/NewsComp.h"
#include "engine/Files.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "scenes/social/SocialWidgets.h"
#include "ui/common/Loading2.h"

namespace vardel {

namespace {
constexpr auto kPoll = "shareStatus";
constexpr float kPollSeconds = 0.1f;
}  // namespace

void ShareFlow::place_button() {
    Loading2::Inst()->remove();
    // Removing the old menu first lets a later answer swap the picture instead of stacking a
    // second button.
    host_.screen->remove_child(kMenuTag);
    const bool shared_today = DataManager::Inst()->getNews()->SC != 0;
    auto button = social::picture_button(shared_today ? host_.later_picture : host_.first_picture, [this] { share(); });
    button->set_anchor({0, 0.5f});
    button->set_position({5, 0.75f * DisplayManager::Inst()->H()});
    button_ = button.get();
    host_.screen->add(Menu::at_origin({button}), kMenuDepth, kMenuTag);
    post(notify::kUpdataMoney);
}

void ShareFlow::share() {
    if (host_.before_capture) host_.before_capture();
    const auto shot = AppUtil::saveScreenAsRenderTexture();
    const std::string path = files().writable_folder() + "share.png";
    log_info("图片 === {}", path);
    JNIController::setShareImage(path);
    // The file is written before the share sheet opens.
    if (shot) host().graphics->save_png(*shot, path);
    JNIController::showShare(host_.kind, 0);
    // Setting the pending poll again keeps the one that runs.
    host_.screen->every(kPollSeconds, kPoll, [this] {
        if (poll()) host_.screen->cancel(kPoll);
    });
}

bool ShareFlow::poll() {
    if (host_.each_poll) host_.each_poll();
    const int status = JNIController::getShareStatus();
    if (status != kShared && status != kNotShared && status != kCancelled) return false;
    JNIController::shareText();
    // Cleared so that the poll of the next share does not take this outcome for its own.
    JNIController::setShareStatus(0);
    if (status == kShared) {
        Loading2::Inst()->show_loading();
        NetManager::Inst()->daily_share_321();
    }
    if (host_.on_outcome) host_.on_outcome(status == kShared);
    return true;
}

}  // namespace vardel
