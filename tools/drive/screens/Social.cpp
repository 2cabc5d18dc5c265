// The social hub and the bullet comments on their own.
#include "drive/Screens.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/chat/BarrageView.h"

namespace drive {
namespace {

using namespace vardel;

const Listed kBarrage("BarrageView", []() -> Ref<Node> { return BarrageView::create(); });
const Listed kSocial("HaoyouScene", []() -> Ref<Node> { return HaoyouScene::scene(); });

}  // namespace
}  // namespace drive
