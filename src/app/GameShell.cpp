#include "app/GameShell.h"

#include "scenes/hub/identity/IdentityPanel.h"

namespace vardel {

void GameShell::show_login(LoginScreen, const std::string&) {
    // PENDING-WIRE: LoginScene, YiJieLoginScene (no fade; a message that is not empty is a toast on the new scene)
}

void GameShell::end_wait() {
    // PENDING-WIRE: Loading2
}

void GameShell::toast(const std::string&) {
    // PENDING-WIRE: PromptLayer
}

void GameShell::go_to_hub() {
    // PENDING-WIRE: MainScene
}

void GameShell::open_diamond_shop(Vec2) {
    // PENDING-WIRE: PurchasePanel
}

void GameShell::open_coin_exchange() {
    // PENDING-WIRE: CoinExchangePanel
}

void GameShell::open_energy_purchase() {
    // PENDING-WIRE: EnergyBuyPanel
}

void GameShell::open_identity_form(Vec2 from) {
    IdentityPanel::create()->show_from(from);
}

Ref<ChatTicker> GameShell::make_chat_bar() {
    return Shell::make_chat_bar();  // PENDING-WIRE: ChatBar
}

Ref<Node> GameShell::make_chat_panel(bool from_chat_bar) {
    return Shell::make_chat_panel(from_chat_bar);  // PENDING-WIRE: ChatPanel
}

}  // namespace vardel
