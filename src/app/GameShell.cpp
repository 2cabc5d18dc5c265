/*
 * Builds the screens that lower layers request through the Shell interface, so those layers need
 * not include any scene. Whole scenes replace the current one on the stage, panels show themselves
 * over it, and the chat parts are handed back for the caller to place.
 */
#include "app/GameShell.h"

#include "engine/Stage.h"
#include "scenes/hub/identity/IdentityPanel.h"
#include "scenes/hub/shop/CoinExchangePanel.h"
#include "scenes/hub/shop/EnergyBuyPanel.h"
#include "scenes/hub/shop/PurchasePanel.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/social/chat/ChatBar.h"
#include "scenes/social/chat/ChatPanel.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/LoginScene.h"
#include "ui/entry/YiJieLoginScene.h"

namespace vardel {
namespace {

constexpr float kFadeSeconds = 0.6f;

}  // namespace

// Any screen other than Account leads to YiJieLoginScene. The delivery runs later, when the
// caller's string may be gone, so the lambda keeps its own copy of the message.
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
    // Only this change of scene fades; the login screens replace the current scene without a fade
    // time.
    stage().replace_scene(MainScene::scene(), kFadeSeconds);
}

void GameShell::open_diamond_shop(Vec2 from) {
    PurchasePanel::create()->show_from(from);
}

void GameShell::open_coin_exchange() {
    CoinExchangePanel::create()->show();
}

void GameShell::open_energy_purchase() {
    EnergyBuyPanel::create()->show();
}

void GameShell::open_identity_form(Vec2 from) {
    IdentityPanel::create()->show_from(from);
}

Ref<ChatTicker> GameShell::make_chat_bar() {
    return ChatBar::create();
}

Ref<Node> GameShell::make_chat_panel(bool from_chat_bar) {
    return ChatPanel::create(from_chat_bar);
}

}  // namespace vardel
