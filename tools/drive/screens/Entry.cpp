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
#include "ui/entry/GiftPanel.h"
#include "ui/entry/RecommendView.h"
#include "ui/entry/ResetNicknamePanel.h"
#include "ui/entry/SettingPanel.h"

namespace drive {
namespace {

using namespace vardel;

const Listed kSettingPanel("SettingPanel", []() -> Ref<Node> { return SettingPanel::create("首次免費"); });

const Listed kGiftPanel("GiftPanel", []() -> Ref<Node> { return GiftPanel::create(); });

const Listed kRecommendView("RecommendView", []() -> Ref<Node> { return RecommendView::create(); });

const Listed kResetNicknamePanel("ResetNicknamePanel",
                                 []() -> Ref<Node> { return ResetNicknamePanel::create("首次免費"); });

}  // namespace
}  // namespace drive
