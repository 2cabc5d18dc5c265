/*
 * Keeps a dictionary of keys for each platform in lasting storage. A share is only logged, and the
 * stage then delivers success to its handler.
 */
#include "core/ShareKit.h"

#include <map>

#include "engine/Lasting.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace vardel {
namespace {

Value& keys_of(ShareKitPlatform platform) {
    // Indexing adds a default Value for a platform that has not been configured yet.
    return lasting<std::map<ShareKitPlatform, Value>>()[platform];
}

}  // namespace

void ShareKit::setPlatformConfig(ShareKitPlatform platform, const Value& keys) {
    keys_of(platform) = keys;
}

bool ShareKit::isClientInstalled(ShareKitPlatform platform) {
    return !keys_of(platform)["app_id"].as_string().empty();
}

void ShareKit::showShareView(ShareKitPlatform platform, const Value& content, Handler handler) {
    log_info("share: {}: {}", content["title"].as_string(), content["content"].as_string());
    // Captured by value, because the handler runs after this call's parameters are gone.
    stage().deliver([platform, handler] { handler(ShareKitResponseState::Success, platform, {}, {}); });
}

}  // namespace vardel
