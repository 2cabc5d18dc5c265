// The screens of this feature that nothing in the game opens, or that a script opens directly.
#include "core/Prelude.h"
#include "drive/Screens.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/chat/BarrageView.h"
#include "ui/common/BaseScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/OVMessageBox.h"
#include "ui/common/OVMessageBox2.h"
#include "ui/common/PromptLayer.h"
#include "ui/common/RewardPanel.h"
#include "ui/entry/GuideLayer.h"
#include "ui/outfit/ShowerView.h"

namespace drive {

using namespace vardel;

namespace {

/// A scene replaces the running one; anything else is laid over it.

const Listed kBarrageView("BarrageView", []() -> Ref<Node> { return BarrageView::create(); });

const Listed kHaoyouScene("HaoyouScene", []() -> Ref<Node> {
    NetManager::Inst()->social_info_800();
    return HaoyouScene::scene();
});

const Listed kShareElsewhere("ShareElsewhere", []() -> Ref<Node> {
    NetManager::Inst()->daily_share_321();
    return Node::create();
});

}  // namespace
}  // namespace drive
