// The screens of this feature that nothing opens yet, or that a script opens directly.
#include "drive/Screens.h"
#include "core/Prelude.h"
#include "engine/Stage.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"
#include "ui/entry/GuideLayer.h"
#include "ui/outfit/ShowerView.h"
#include "engine/Stage.h"

namespace drive {
namespace {

using namespace vardel;

const Listed kGuideLayer("GuideLayer", []() -> Ref<Node> {
         // The tutorial from its first words, with its flags as a new player has them.
         GuideFlags::set_range(0, GuideFlags::kFlagCount - 1, false);
         auto scene = Scene::with(ColorLayer::create({214, 228, 240}));
         GuideLayer::add_to(*scene, 1);
         return scene;
     });

const Listed kGuideLayer_income("GuideLayer.income", []() -> Ref<Node> {
         // Inside the company building, where the income is taken.
         GuideFlags::set_range(0, GuideFlags::kFlagCount - 1, false);
         GuideFlags::set(28);
         auto scene = Scene::with(ColorLayer::create({240, 232, 214}));
         GuideLayer::add_to(*scene, 5);
         return scene;
     });

const Listed kShower("Shower", mannequins);

const Listed kShowerView("ShowerView", []() -> Ref<Node> {
         auto scene = Scene::with(ColorLayer::create({236, 244, 250}));
         auto* view = scene->add(ShowerView::create());
         view->change_shower(wearing({11001, 21002, 31011, 41001, 51001, 61073, 71001, 79001, 81003, 90006}));
         return scene;
     });

}  // namespace
}  // namespace drive
