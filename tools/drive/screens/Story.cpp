// The screens of this feature that nothing opens yet, or that a script opens directly.
#include "core/Prelude.h"
#include "drive/Screens.h"
#include "engine/Stage.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"

namespace drive {
namespace {

using namespace vardel;

const Listed kQingjingScene("QingjingScene", []() -> Ref<Node> { return QingjingScene::scene(); });

const Listed kVipQingjingScene("VipQingjingScene", []() -> Ref<Node> { return VipQingjingScene::scene(); });

}  // namespace
}  // namespace drive
