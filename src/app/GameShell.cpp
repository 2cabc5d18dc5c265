#include "app/GameShell.h"

#include "engine/Stage.h"
#include "scenes/hub/identity/IdentityPanel.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/LoginScene.h"
#include "ui/entry/YiJieLoginScene.h"

namespace vardel {

void GameShell::show_login(LoginScreen screen, const std::string& message) {
    stage().replace_scene(screen == LoginScreen::Account ? LoginScene::scene() : YiJieLoginScene::scene());
    // Deliveries wait for the new scene, so the toast lands on it.
    if (!message.empty()) stage().deliver([this, message] { toast(message); });
}

void GameShell::end_wait() {
    Loading2::Inst()->remove();
}

void GameShell::toast(const std::string& text) {
    PromptLayer::show(text);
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
