// The screens of this feature that nothing in the game opens, or that a script opens directly.
#include "core/Prelude.h"
#include "drive/Screens.h"
#include "engine/Stage.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"

namespace drive {

using namespace vardel;

namespace {

// These are namespace-scope objects, so their constructors list the screens without any call from
// here. The lambdas capture nothing, which lets them convert to the plain function pointer of
// ScreenMaker.
const Listed kBaseScene("BaseScene", []() -> Ref<Node> { return BaseScene::scene(); });

const Listed kOVMessageBox("OVMessageBox", []() -> Ref<Node> {
    auto box = OVMessageBox::create_with_message("鑽石不足，是否前往儲值?", nullptr, OV_AVATAR_TYPE::None,
                                                 OV_BUTTON_TYPE::NeedDiamonds, false);
    // Places the box at half the stage's width and height, whatever --size gives.
    box->set_position(stage().size().at(0.5f, 0.5f));
    return box;
});

const Listed kOVMessageBox2("OVMessageBox2", []() -> Ref<Node> {
    auto box = OVMessageBox2::create_with_message2("限時特惠，是否購買?", nullptr);
    box->set_position(stage().size().at(0.5f, 0.5f));
    return box;
});

const Listed kPromptLayer("PromptLayer", []() -> Ref<Node> {
    auto toast = PromptLayer::create();
    // The text is set before the toast is returned, so it is already there when the toast is laid
    // over the scene.
    toast->show_prompt(nullptr, "成功領取 500金幣、20鑽石、10體力~!");
    return toast;
});

const Listed kRewardPanel("RewardPanel", []() -> Ref<Node> { return RewardPanel::createWithReward("coin", 500); });

// The variants of RewardPanel need names of their own, since the class name already stands for the
// coin reward.
const Listed kRewardPanelDiamonds("RewardPanelDiamonds",
                                  []() -> Ref<Node> { return RewardPanel::createWithReward("diam", 30); });

const Listed kRewardPanelClothes("RewardPanelClothes",
                                 []() -> Ref<Node> { return RewardPanel::createWithReward("clothes", 85002); });

const Listed kRewardPanelMystery("RewardPanelMystery", []() -> Ref<Node> { return RewardPanel::createWithMystery(); });

const Listed kLoading2("Loading2", []() -> Ref<Node> {
    // Loading2 is one shared instance, so it is told to show first and then returned itself;
    // opening it again gives the same node.
    Loading2::Inst()->show_loading();
    return Loading2::Inst();
});

}  // namespace
}  // namespace drive
