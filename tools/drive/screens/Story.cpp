// The screens of this feature that nothing opens yet, or that a script opens directly.
#include "core/Notifications.h"
#include "core/Prelude.h"
#include "drive/Screens.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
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

const Listed kQingjingScene("QingjingScene",
                            []() -> Ref<Node> { return make<StoryOpener>(500, &QingjingScene::scene); });

const Listed kVipQingjingScene("VipQingjingScene",
                               []() -> Ref<Node> { return make<StoryOpener>(504, &VipQingjingScene::scene); });

}  // namespace
}  // namespace drive
