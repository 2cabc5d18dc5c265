// The wardrobe in each of its modes, opened straight away, as the hub, the task dialogue, the mystery dialogue, the
// tryst, the sale and the duel lobby open it.
#include "data/DataManager.h"
#include "drive/Screens.h"
#include "net/NetManager.h"
#include "scenes/wardrobe/ClothesScene.h"

namespace drive {
namespace {

using namespace vardel;

Ref<Node> in_scene(const Ref<ClothesScene>& wardrobe) {
    return Scene::with(wardrobe);
}

/// The first task: the professional style, as the task hub would have chosen it.
Ref<Node> task_wardrobe() {
    DataManager::Inst()->setTaskSource(
        Value::array({Value::dict({{"id", "1"}, {"tag1", "7"}, {"tag2", "0"}, {"tag3", "0"}})}));
    return in_scene(ClothesScene::create_with_type(1, 1, 1));
}

const Listed kFree("ClothesScene", []() -> Ref<Node> {
    return fetch(0, nullptr, [] { return in_scene(ClothesScene::create_with_type(2, 0, 0)); });
});
const Listed kSale("ClothesScene/sale", []() -> Ref<Node> {
    return fetch(0, nullptr, [] { return in_scene(ClothesScene::create_with_type(6, 0, 0)); });
});
const Listed kTask("ClothesScene/task", []() -> Ref<Node> { return fetch(0, nullptr, task_wardrobe); });
const Listed kDuel("ClothesScene/duel", []() -> Ref<Node> {
    return fetch(
        820, [] { NetManager::Inst()->competition_info_820(true); },
        [] { return in_scene(ClothesScene::create_with_type(5, 0, 0)); });
});
const Listed kMystery("ClothesScene/mystery", []() -> Ref<Node> {
    return fetch(0, nullptr,
                 [] { return in_scene(ClothesScene::create_with_mystery(3, "1", "穿上甜美的衣服去約會吧")); });
});
const Listed kTryst("ClothesScene/tryst", []() -> Ref<Node> {
    return fetch(0, nullptr, [] { return in_scene(ClothesScene::create_with_tryst("約會要穿得浪漫一點喔")); });
});

}  // namespace
}  // namespace drive
