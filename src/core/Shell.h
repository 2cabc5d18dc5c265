// The few things that a lower layer asks of the screens above it. The application fills them in.
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

enum class LoginScreen { Account, Aggregator };

/// The world-chat bar as the scene base sees it.
class ChatTicker : public Layer {
public:
    /// Whether a tap on the bar opens the chat panel.
    virtual void isTouchOpen(bool /*open*/) {}
    /// Shows the next unread shout.
    virtual void update_display() {}
    virtual void update_num(int /*unread*/) {}
};

class Shell {
public:
    virtual ~Shell() = default;

    /// Ends the session, so that for the aggregator the chat closes; then shows that login scene at once, with
    /// `message` as a toast on it.
    void return_to_login(LoginScreen screen, const std::string& message = {});
    /// Removes the wait overlay.
    virtual void end_wait() {}
    /// On the running scene.
    virtual void toast(const std::string& /*text*/) {}
    /// With the usual fade.
    virtual void go_to_hub() {}

    // Panels, which add themselves to the running scene; some grow from a point.
    virtual void open_diamond_shop(Vec2 /*from*/) {}
    virtual void open_coin_exchange() {}
    virtual void open_energy_purchase() {}
    virtual void open_identity_form(Vec2 /*from*/) {}

    // Never null.
    virtual Ref<ChatTicker> make_chat_bar() { return make<ChatTicker>(); }
    virtual Ref<Node> make_chat_panel(bool /*from_chat_bar*/) { return Node::create(); }

protected:
    virtual void show_login(LoginScreen, const std::string& /*message*/) {}
};

Shell& shell();
/// Null brings back the one that does nothing.
void set_shell(std::shared_ptr<Shell> filled);

}  // namespace vardel
