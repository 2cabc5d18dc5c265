/*
 * Runs two kinds of share. show_share_menu goes through ShareKit and gets its outcome in
 * shareResultHandler, while share_pic opens the Java part's screen and polls its status every 0.1
 * seconds. A success on either path leads to did_share_success, which schedules its follow-up two
 * seconds later. config has to hand over an app id first, or show_share_menu ends in a toast.
 */
#include "core/ShareManager.h"

#include <filesystem>

#include "core/Deployment.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "core/Shell.h"
#include "engine/Files.h"
#include "engine/Lasting.h"
#include "engine/Log.h"

namespace vardel {
namespace {

constexpr auto kPlatform = ShareKitPlatform::WeChat;
// The statuses from 1 to 3 end the polling, and only 1 counts as a success.
constexpr int kShared = 1, kLastEnding = 3;

}  // namespace

ShareManager* ShareManager::get_instance() {
    auto& manager = lasting<ShareManager>();
    manager.add_event_listener();
    return &manager;
}

void ShareManager::config() {
    ShareKit::setPlatformConfig(kPlatform, Value::dict({{"app_id", deployment().share_app_id},
                                                        {"app_secret", deployment().share_app_secret},
                                                        {"redirect_uri", deployment().share_redirect_uri}}));
}

void ShareManager::show_share_menu(const Value& content) {
    if (ShareKit::isClientInstalled(kPlatform)) return ShareKit::showShareView(kPlatform, content, shareResultHandler);
    shell().toast("未安裝微信客戶端，無法使用分享!~");
    stop_share();
}

void ShareManager::test() {
    Value content = Value::dict(
        {{"content", "這是一條測試內容"}, {"title", "測試標題"}, {"description", "測試描述"}, {"type", "1"}});
    const std::string image = files().writable_folder() + "test.png";
    // With an error code, a failed lookup gives false instead of throwing, and the sample goes out
    // without an image.
    if (std::error_code ignored; std::filesystem::exists(image, ignored)) content.set("image", image);
    show_share_menu(content);
}

void ShareManager::share_pic() {
    JNIController::showShare(1, 0);
    every(0.1f, &ShareManager::shareStatus);
}

void ShareManager::shareStatus() {
    const int status = JNIController::getShareStatus();
    log_info("<><><><>shareStatus == {}", status);
    if (status < kShared || status > kLastEnding) return;
    // Back to 0, which is below kShared, so that a later poll does not take this ending for its
    // own.
    JNIController::setShareStatus(0);
    if (status == kShared) did_share_success();
    cancel(&ShareManager::shareStatus);
}

void ShareManager::did_share_success() {
    after(2, &ShareManager::delay_share_success);
}

void shareResultHandler(ShareKitResponseState state, ShareKitPlatform, const Value&, const Value&) {
    ShareManager* manager = ShareManager::get_instance();
    switch (state) {
        case ShareKitResponseState::Success:
            log_info("ShareManager::分享成功");
            manager->did_share_success();
            return post(notify::kIosShareFinish);
        case ShareKitResponseState::Failure:
            log_info("ShareManager::分享失敗");
            return manager->stop_share();
        case ShareKitResponseState::Cancelled:
            log_info("ShareManager::取消");
            manager->stop_share();
            // A cancelled share posts the same notification as a successful one, without a
            // payload, so observers cannot tell the two apart by it. A failure posts nothing.
            return post(notify::kIosShareFinish);
        case ShareKitResponseState::Began:
            return;
    }
}

}  // namespace vardel
