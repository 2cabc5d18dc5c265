// The screens that nothing in the game opens, for the `open` command.
#include "core/Prelude.h"
#include "drive/Commands.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "platform/PhoneSheet.h"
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

/// Catalogue ids on a bare outfit, each accessory in its own slot.
OutfitDictionary wearing(std::initializer_list<int> ids) {
    OutfitDictionary suit = outfit::bare();
    for (int id : ids) {
        const int part = outfit::part_of(id);
        if (part != outfit::kAccessoryPart) suit.set(part, id);
        if (part == outfit::kAccessoryPart) suit.edit(part).set(outfit::catalogue_record(id)["sub_part"].as_int(), id);
    }
    return suit;
}

/// Three mannequins side by side: office wear, a dress over no trousers, an evening gown.
Ref<Node> mannequins() {
    auto stand = Scene::with(ColorLayer::create({250, 240, 236}));
    const std::initializer_list<int> outfits[] = {
        {11003, 21001, 31071, 41002, 51002, 61071, 74001, 81002, 90002},
        {15001, 35001, 55001, 65001, 71501, 85001, 90003},
        {11012, 32010, 61081, 71005, 72001, 75003, 81007, 90008},
    };
    for (int i = 0; i < 3; ++i) {
        auto shower = Shower::create();
        shower->ondress(wearing(outfits[i]));
        shower->set_scale(0.5f);
        shower->blink();
        // The figure stands left of the middle of the mannequin's own space; a half-size one is offset by a quarter.
        stand->add_at(shower, stage().size().at((2 * i + 1) / 6.f - 0.25f, 0.25f) + Vec2(68, 0));
    }
    return stand;
}

/// A scene replaces the running one; anything else is laid over it.
const std::map<std::string, Ref<Node> (*)()> kScreens = {
    {"PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); }},
    {"BarrageView", []() -> Ref<Node> { return BarrageView::create(); }},
    // As the town does, with the social lists asked for first.
    {"HaoyouScene",
     []() -> Ref<Node> {
         NetManager::Inst()->social_info_800();
         return HaoyouScene::scene();
     }},
    // The answer to a share that another screen began, which lands on whatever screen shows.
    {"ShareElsewhere",
     []() -> Ref<Node> {
         NetManager::Inst()->daily_share_321();
         return Node::create();
     }},
    {"BaseScene", []() -> Ref<Node> { return BaseScene::scene(); }},
    {"OVMessageBox",
     []() -> Ref<Node> {
         auto box = OVMessageBox::create_with_message("鑽石不足，是否前往儲值?", nullptr, OV_AVATAR_TYPE::None,
                                                      OV_BUTTON_TYPE::NeedDiamonds, false);
         box->set_position(stage().size().at(0.5f, 0.5f));
         return box;
     }},
    {"OVMessageBox2",
     []() -> Ref<Node> {
         auto box = OVMessageBox2::create_with_message2("限時特惠，是否購買?", nullptr);
         box->set_position(stage().size().at(0.5f, 0.5f));
         return box;
     }},
    {"PromptLayer",
     []() -> Ref<Node> {
         auto toast = PromptLayer::create();
         toast->show_prompt(nullptr, "成功領取 500金幣、20鑽石、10體力~!");
         return toast;
     }},
    {"RewardPanel", []() -> Ref<Node> { return RewardPanel::createWithReward("coin", 500); }},
    {"RewardPanelDiamonds", []() -> Ref<Node> { return RewardPanel::createWithReward("diam", 30); }},
    {"RewardPanelMystery", []() -> Ref<Node> { return RewardPanel::createWithMystery(); }},
    {"GuideLayer",
     []() -> Ref<Node> {
         // The tutorial from its first words, with its flags as a new player has them.
         GuideFlags::set_range(0, GuideFlags::kFlagCount - 1, false);
         auto scene = Scene::with(ColorLayer::create({214, 228, 240}));
         GuideLayer::add_to(*scene, 1);
         return scene;
     }},
    {"GuideLayer.income",
     []() -> Ref<Node> {
         // Inside the company building, where the income is taken.
         GuideFlags::set_range(0, GuideFlags::kFlagCount - 1, false);
         GuideFlags::set(28);
         auto scene = Scene::with(ColorLayer::create({240, 232, 214}));
         GuideLayer::add_to(*scene, 5);
         return scene;
     }},
    {"Shower", mannequins},
    {"ShowerView",
     []() -> Ref<Node> {
         auto scene = Scene::with(ColorLayer::create({236, 244, 250}));
         auto* view = scene->add(ShowerView::create());
         view->change_shower(wearing({11001, 21002, 31011, 41001, 51001, 61073, 71001, 79001, 81003, 90006}));
         return scene;
     }},
    {"Loading2",
     []() -> Ref<Node> {
         Loading2::Inst()->show_loading();
         return Loading2::Inst();
     }},
};

constexpr int kPanelDepth = 100;

}  // namespace

void open_screen(const std::string& name) {
    if (!kScreens.contains(name)) fail("{} is not listed in tools/drive/Screens.cpp", name);
    const Ref<Node> screen = kScreens.at(name)();
    if (auto* scene = dynamic_cast<Scene*>(screen.get())) return stage().replace_scene(scene);
    stage().running_scene()->add(screen, kPanelDepth);
}

}  // namespace drive
