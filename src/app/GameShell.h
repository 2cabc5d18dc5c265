// Gives the lower layers the screens that they ask for.
#pragma once

#include "core/Shell.h"

namespace vardel {

class GameShell : public Shell {
public:
    void end_wait() override;
    void toast(const std::string& text) override;
    void go_to_hub() override;
    void open_diamond_shop(Vec2 from) override;
    void open_coin_exchange() override;
    void open_energy_purchase() override;
    void open_identity_form(Vec2 from) override;
    Ref<ChatTicker> make_chat_bar() override;
    Ref<Node> make_chat_panel(bool from_chat_bar) override;

private:
    void show_login(LoginScreen screen, const std::string& message) override;
};

}  // namespace vardel
