// The screens that nothing in the game opens, for the `open` command.
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "core/Prelude.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "platform/PhoneSheet.h"
#include "scenes/wardrobe/ClothesScene.h"

namespace drive {

using namespace vardel;

namespace {

/// Signs in with the saved account, as the login scene would, and then opens the screen.
class SignIn : public Node {
public:
    explicit SignIn(std::function<Ref<Scene>()> screen) : screen_(std::move(screen)) {}
    void on_enter() override {
        observe(reply_name(901), [] { NetManager::Inst()->login_game_server_902(); });
        observe(reply_name(902), [this] { stage().replace_scene(screen_()); });
        ConfigManager* config = ConfigManager::Inst();
        NetManager::Inst()->account_login_901(config->saved_account(), config->saved_password());
    }

private:
    std::function<Ref<Scene>()> screen_;
};

Ref<Node> signed_in(std::function<Ref<Scene>()> screen) {
    return make<SignIn>(std::move(screen));
}

/// A scene replaces the running one; anything else is laid over it.
const std::map<std::string, Ref<Node> (*)()> kScreens = {
    {"PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); }},
    {"ClothesScene",
     []() -> Ref<Node> { return signed_in([] { return Scene::with(ClothesScene::create_with_type(2, 0, 0)); }); }},
};

constexpr int kPanelDepth = 100;

}  // namespace

void open_screen(const std::string& name) {
    if (!kScreens.contains(name)) fail("{} is not listed in tools/drive/Screens.cpp", name);
    const Ref<Node> screen = kScreens.at(name)();
    if (auto* scene = dynamic_cast<Scene*>(screen.get())) return stage().replace_scene(scene);
    stage().running_scene()->add(screen, kPanelDepth);
}

}  // namespace drive
