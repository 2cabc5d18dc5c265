// The screens that nothing in the game opens, for the `open` command.
#include "core/Notifications.h"
#include "core/Prelude.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "platform/PhoneSheet.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/chat/BarrageView.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"

namespace drive {

using namespace vardel;

namespace {

/// Opens a chapter select as the town does: once the progress that it shows has arrived.
class StoryOpener : public Node {
public:
    StoryOpener(int cid, Ref<Scene> (*select)()) : cid_(cid), select_(select) {}
    void on_enter() override {
        observe(reply_name(cid_), [this] { stage().replace_scene(select_(), 0.6f); });
        cid_ == 500 ? NetManager::Inst()->completed_story_500() : NetManager::Inst()->completed_story2_504();
    }

private:
    int cid_;
    Ref<Scene> (*select_)();
};

/// A scene replaces the running one; anything else is laid over it.
const std::map<std::string, Ref<Node> (*)()> kScreens = {
    {"PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); }},
    {"QingjingScene", []() -> Ref<Node> { return make<StoryOpener>(500, &QingjingScene::scene); }},
    {"VipQingjingScene", []() -> Ref<Node> { return make<StoryOpener>(504, &VipQingjingScene::scene); }},
    {"BaseScene", []() -> Ref<Node> { return BaseScene::scene(); }},
    {"BarrageView", []() -> Ref<Node> { return BarrageView::create(); }},
    {"HaoyouScene", []() -> Ref<Node> { return HaoyouScene::scene(); }},
    {"OVMessageBox",
     []() -> Ref<Node> {
         auto box = OVMessageBox::create_with_message("鑽石不足，是否前往儲值?", nullptr, OV_AVATAR_TYPE::None,
                                                      OV_BUTTON_TYPE::NeedDiamonds, false);
         box->set_position(stage().size().at(0.5f, 0.5f));
         return box;
     }},
    {"OVMessageBox2",
     []() -> Ref<Node> {
         auto box = OVMessageBox2::create_with_message2("限時特惠，是否購買?", nullptr);
         box->set_position(stage().size().at(0.5f, 0.5f));
         return box;
     }},
    {"PromptLayer",
     []() -> Ref<Node> {
         auto toast = PromptLayer::create();
         toast->show_prompt(nullptr, "成功領取 500金幣、20鑽石、10體力~!");
         return toast;
     }},
    {"RewardPanel", []() -> Ref<Node> { return RewardPanel::createWithReward("coin", 500); }},
    {"RewardPanelDiamonds", []() -> Ref<Node> { return RewardPanel::createWithReward("diam", 30); }},
    {"RewardPanelMystery", []() -> Ref<Node> { return RewardPanel::createWithMystery(); }},
    {"Loading2",
     []() -> Ref<Node> {
         Loading2::Inst()->show_loading();
         return Loading2::Inst();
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
