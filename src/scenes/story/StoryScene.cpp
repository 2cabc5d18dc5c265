/*
 * Fits the shared StoryPlayer to the two kinds of chapter, ordinary and paid, by overriding where
 * lines come from, how the end is reported and where the player goes afterwards. A factory
 * constructs the scene and then initialises it with the story id. At the end, send_end commits the
 * chapter and the observer registered for the same request number receives the reply. That
 * callback takes down the loading layer and puts the settlement on top, built from endKind and
 * endFlag.
 */
#include "scenes/story/StoryScene.h"

#include "core/StringUtil.h"
#include "data/Records.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/story/LabelColorLayer.h"
#include "scenes/story/QingjingScene.h"
#include "scenes/story/StorySettlementOfTheAnimationLayer.h"
#include "scenes/story/VipQingjingScene.h"
#include "ui/common/Loading2.h"

namespace vardel {

StoryScene::StoryScene() : StoryPlayer(Chapters::Ordinary), dialogs(Dialogs::create()) {}

Ref<StoryScene> StoryScene::create_with_story_id(int storyId) {
    auto scene = make<StoryScene>();
    scene->init_with_story_id(storyId);
    return scene;
}

// The pieces are pushed in the order the splitter returns them, each as its own text value.
Value StoryScene::split(const std::string& text, const std::string& separator) {
    Value pieces = Value::array();
    for (const std::string& piece : StringUtil::sharedStrUtil()->split(text, separator)) pieces.push(piece);
    return pieces;
}

// A null result is how getIndex learns that a position lies outside the chapter.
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

// The number must match the request in send_end, or the settlement would not open on its reply.
void StoryScene::observe_end_reply() {
    observe(reply_name(503), [this](const Value& extra) { _503CallBack(extra); });
}

void StoryScene::_503CallBack(const Value& extra) {
    Loading2::Inst()->remove();
    // The first-clear diamonds are an integer; a text there is no reward.
    add(StorySettlementOfTheAnimationLayer::create_with_index(endKind, endFlag,
                                                              records::reply_int(extra["pass_reward"])),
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

// A paid chapter commits "-1" in place of endFlag, which still reaches the settlement layer.
void VipStoryScene::send_end() {
    NetManager::Inst()->commit_story2_507(std::to_string(storyId), "-1");
}

void VipStoryScene::observe_end_reply() {
    observe(reply_name(507), [this] { _507CallBack(); });
}

void VipStoryScene::_507CallBack() {
    Loading2::Inst()->remove();
    add(VipStorySettlementOfTheAnimationLayer::create_with_index(endKind, endFlag), kSettlementDepth);
}

Ref<Node> VipStoryScene::make_review(const std::string& page) {
    return VipLabelColorLayer::create_with_index(page);
}

void VipStoryScene::leave() {
    stage().replace_scene(VipQingjingScene::scene());
}

}  // namespace vardel
