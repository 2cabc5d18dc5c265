#include "scenes/story/StoryScene.h"

#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/story/LabelColorLayer.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/StorySettlementOfTheAnimationLayer.h"
#include "scenes/story/VipQingjingScene.h"

namespace vardel {

StoryScene::StoryScene() : StoryPlayer(Chapters::Ordinary), dialogs(Dialogs::create()) {}

Ref<StoryScene> StoryScene::create_with_story_id(int storyId) {
    auto scene = make<StoryScene>();
    scene->init_with_story_id(storyId);
    return scene;
}

DialogItem* StoryScene::line_at(int position) const {
    return dialogs->line(position);
}

bool StoryScene::load_lines(const std::string& path) {
    dialogs->config_with_file(path);
    return dialogs->is_loaded();
}

void StoryScene::send_end() {
    NetManager::Inst()->commit_story_503(std::to_string(storyId), endFlag);
}

void StoryScene::show_settlement(const Value& reply) {
    add(StorySettlementOfTheAnimationLayer::create_with_index(endKind, endFlag, reply["pass_reward"].as_int()),
        kSettlementDepth);
}

Ref<Node> StoryScene::make_review(const std::string& page) {
    return LabelColorLayer::create_with_index(page);
}

void StoryScene::leave() {
    stage().replace_scene(QingjingScene::scene());
}

VipStoryScene::VipStoryScene() : StoryPlayer(Chapters::Paid), dialogs(VipDialogs::create()) {}

Ref<VipStoryScene> VipStoryScene::create_with_story_id(int storyId) {
    auto scene = make<VipStoryScene>();
    scene->init_with_story_id(storyId);
    return scene;
}

DialogItem* VipStoryScene::line_at(int position) const {
    return dialogs->line(position);
}

bool VipStoryScene::load_lines(const std::string& path) {
    dialogs->config_with_file(path);
    return dialogs->is_loaded();
}

void VipStoryScene::send_end() {
    NetManager::Inst()->commit_story2_507(std::to_string(storyId), "-1");
}

void VipStoryScene::show_settlement(const Value&) {
    add(VipStorySettlementOfTheAnimationLayer::create_with_index(endKind, endFlag), kSettlementDepth);
}

Ref<Node> VipStoryScene::make_review(const std::string& page) {
    return VipLabelColorLayer::create_with_index(page);
}

void VipStoryScene::leave() {
    stage().replace_scene(VipQingjingScene::scene());
}

}  // namespace vardel
