#include "core/Shell.h"

#include "core/Notifications.h"
#include "engine/Lasting.h"

namespace vardel {

void Shell::return_to_login(LoginScreen screen, const std::string& message) {
    post(notify::kSessionEnded, screen == LoginScreen::Aggregator);
    // The wait of the request that ended the session would follow onto the login screen and keep every touch.
    end_wait();
    show_login(screen, message);
}

Shell& shell() {
    const auto& filled = lasting<std::shared_ptr<Shell>>();
    return filled ? *filled : lasting<Shell>();
}

void set_shell(std::shared_ptr<Shell> filled) {
    lasting<std::shared_ptr<Shell>>() = std::move(filled);
}

}  // namespace vardel
