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

const Listed kGuideLayer("GuideLayer", []() -> Ref<Node> {
    // The tutorial from its first words, with its flags as a new player has them.
    GuideFlags::set_range(0, GuideFlags::kFlagCount - 1, false);
    auto scene = Scene::with(ColorLayer::create({214, 228, 240}));
    GuideLayer::add_to(*scene, 1);
    return scene;
});

const Listed kGuideLayer_income("GuideLayer.income", []() -> Ref<Node> {
    // Inside the company building, where the income is taken.
    GuideFlags::set_range(0, GuideFlags::kFlagCount - 1, false);
    GuideFlags::set(28);
    auto scene = Scene::with(ColorLayer::create({240, 232, 214}));
    GuideLayer::add_to(*scene, 5);
    return scene;
});

const Listed kShower("Shower", mannequins);

const Listed kShowerView("ShowerView", []() -> Ref<Node> {
    auto scene = Scene::with(ColorLayer::create({236, 244, 250}));
    auto* view = scene->add(ShowerView::create());
    view->change_shower(wearing({11001, 21002, 31011, 41001, 51001, 61073, 71001, 79001, 81003, 90006}));
    return scene;
});

}  // namespace
}  // namespace drive
