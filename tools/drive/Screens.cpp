// The screens that nothing in the game opens, for the `open` command.
#include "core/Prelude.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "platform/PhoneSheet.h"
#include "scenes/social/chat/BarrageView.h"

namespace drive {

using namespace vardel;

namespace {

/// A scene replaces the running one; anything else is laid over it.
const std::map<std::string, Ref<Node> (*)()> kScreens = {
    {"PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); }},
    {"BarrageView", []() -> Ref<Node> { return BarrageView::create(); }},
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
