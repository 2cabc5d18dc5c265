// The screens that nothing in the game opens, for the `open` command.
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "core/Prelude.h"
#include "data/DataManager.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "platform/PhoneSheet.h"
#include "scenes/wardrobe/ClothesScene.h"

namespace drive {

using namespace vardel;

namespace {

/// Signs in with the saved account, as the login scene would, and then opens the screen, after the duel's data when
/// it needs them.
class SignIn : public Node {
public:
    SignIn(std::function<Ref<Scene>()> screen, bool duel) : screen_(std::move(screen)), duel_(duel) {}
    void on_enter() override {
        observe(reply_name(901), [] { NetManager::Inst()->login_game_server_902(); });
        observe(reply_name(902), [this] {
            if (!duel_) return open();
            NetManager::Inst()->competition_info_820(true);
        });
        observe(reply_name(820), [this] { open(); });
        ConfigManager* config = ConfigManager::Inst();
        NetManager::Inst()->account_login_901(config->saved_account(), config->saved_password());
    }

private:
    void open() { stage().replace_scene(screen_()); }
    std::function<Ref<Scene>()> screen_;
    bool duel_;
};

Ref<Node> signed_in(std::function<Ref<Scene>()> screen, bool duel = false) {
    return make<SignIn>(std::move(screen), duel);
}

/// A task of the sweet and romantic styles, as the task hub would have chosen it.
Ref<Scene> task_wardrobe() {
    DataManager::Inst()->setTaskSource(
        Value::array({Value::dict({{"id", "1"}, {"tag1", "9"}, {"tag2", "17"}, {"tag3", "0"}})}));
    return Scene::with(ClothesScene::create_with_type(1, 1, 1));
}

/// A scene replaces the running one; anything else is laid over it.
const std::map<std::string, Ref<Node> (*)()> kScreens = {
    {"PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); }},
    {"ClothesScene",
     []() -> Ref<Node> { return signed_in([] { return Scene::with(ClothesScene::create_with_type(2, 0, 0)); }); }},
    {"ClothesScene/task", []() -> Ref<Node> { return signed_in(task_wardrobe); }},
    {"ClothesScene/duel",
     []() -> Ref<Node> {
         return signed_in([] { return Scene::with(ClothesScene::create_with_type(5, 0, 0)); }, true);
     }},
    {"ClothesScene/mystery",
     []() -> Ref<Node> {
         return signed_in(
             [] { return Scene::with(ClothesScene::create_with_mystery(3, "1", "穿上甜美的衣服去約會吧")); });
     }},
    {"ClothesScene/tryst",
     []() -> Ref<Node> {
         return signed_in([] { return Scene::with(ClothesScene::create_with_tryst("約會要穿得浪漫一點喔")); });
     }},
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
