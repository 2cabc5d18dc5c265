/*
 * Opens a screen by name without playing up to it. Listed objects register makers, and open_screen
 * runs one and shows the result, as a new scene or as a panel over the running one. A screen that
 * needs a reply first is wrapped by fetch in a node that logs in if there is no session, sends the
 * request and then gives way to the screen.
 */
#include "drive/Screens.h"

#include <map>

#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "net/NetManager.h"

namespace drive {

using namespace vardel;

namespace {

constexpr int kPanelDepth = 100;

std::map<std::string, ScreenMaker>& listed() {
    // Built on first use, so static Listed objects can register in any order.
    static std::map<std::string, ScreenMaker> screens;
    return screens;
}

void show(const Ref<Node>& screen) {
    if (auto* scene = dynamic_cast<Scene*>(screen.get())) return stage().replace_scene(scene);
    stage().running_scene()->add(screen, kPanelDepth);
}

class Fetch : public Node {
public:
    Fetch(int cid, Request request, ScreenMaker screen) : cid_(cid), request_(request), screen_(screen) {}

    void on_enter() override {
        if (!DataManager::Inst()->getLogin()->obtain_sid().empty()) return ask();
        observe(reply_name(901), [] { NetManager::Inst()->login_game_server_902(); });
        observe(reply_name(902), [this] { ask(); });
        ConfigManager& config = *ConfigManager::Inst();
        NetManager::Inst()->account_login_901(config.saved_account(), config.saved_password());
    }

private:
    void ask() {
        if (cid_ == 0) return open();
        observe(reply_name(cid_), [this] { open(); });
        request_();
    }
    void open() {
        // remove may drop the last other reference, and screen_ is still needed after it.
        const Ref<Node> keep = this;
        remove();
        show(screen_());
    }

    int cid_;
    Request request_;
    ScreenMaker screen_;
};

}  // namespace

Listed::Listed(const std::string& name, ScreenMaker make) {
    // The first maker under a name stays; emplace ignores a later one.
    listed().emplace(name, make);
}

Ref<Node> fetch(int cid, Request request, ScreenMaker screen) {
    return make<Fetch>(cid, request, screen);
}

void open_screen(const std::string& name) {
    if (!listed().contains(name)) fail("{} is not listed in tools/drive/screens/", name);
    show(listed().at(name)());
}

}  // namespace drive
