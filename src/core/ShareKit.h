// The sharing kit. It logs what it is given; nothing is sent anywhere.
#pragma once

#include <functional>

#include "core/Prelude.h"

namespace vardel {

enum class ShareKitPlatform { WeChat = 23 };
enum class ShareKitResponseState { Began, Success, Failure, Cancelled };

class ShareKit {
public:
    using Handler = std::function<void(ShareKitResponseState, ShareKitPlatform, const Value& user, const Value& error)>;

    static void setPlatformConfig(ShareKitPlatform platform, const Value& keys);
    /// There being no client on this machine, a platform counts as installed once it has an app id.
    static bool isClientInstalled(ShareKitPlatform platform);
    /// Calls `handler` once, in a later frame.
    static void showShareView(ShareKitPlatform platform, const Value& content, Handler handler);
};

}  // namespace vardel
