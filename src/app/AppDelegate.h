// The application object: it brings the game up, and puts it to sleep while the app is in the background.
#pragma once

#include "engine/Host.h"

namespace vardel {

/// Fill in host() and deployment() before the launch.
class AppDelegate : public engine::Application {
public:
    ~AppDelegate() override;
    bool launch() override;
    void enter_background() override;
    void enter_foreground() override;

    /// Appends the standard output to "debuginfo.txt" in the writable folder.
    static void redirect_debug_log();
};

}  // namespace vardel
