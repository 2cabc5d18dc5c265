// The chapter selects, opened as the town opens them: once the progress that they show has arrived.
#include "drive/Screens.h"
#include "net/NetManager.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/VipQingjingScene.h"

namespace drive {
namespace {

using namespace vardel;

const Listed kStory("QingjingScene", []() -> Ref<Node> {
    return fetch(
        500, [] { NetManager::Inst()->completed_story_500(); }, [] { return Ref<Node>(QingjingScene::scene()); });
});
const Listed kPaidStory("VipQingjingScene", []() -> Ref<Node> {
    return fetch(
        504, [] { NetManager::Inst()->completed_story2_504(); }, [] { return Ref<Node>(VipQingjingScene::scene()); });
});

}  // namespace
}  // namespace drive
