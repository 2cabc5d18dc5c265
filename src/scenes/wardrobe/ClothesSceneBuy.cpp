// What the worn, unowned clothes cost, the buy button, and the banner that a purchase ends with.
#include <algorithm>
#include <vector>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "scenes/wardrobe/ClothesScene.h"

namespace vardel {
namespace {

constexpr int kGuideBuyStep = 6;
constexpr float kBannerRise = 44;
/// The clothes-buying extra task counts at most this many.
constexpr int kMostCounted = 5;

// Worked out afresh from the working outfit at each call, so a sum follows the latest try-on
// without any cached price.
std::vector<wardrobe::Payable> payable(wardrobe::Currency currency) {
    ClothesComp* clothes = DataManager::Inst()->getClothes();
    return wardrobe::payable_items(ConfigManager::Inst()->clothes(), clothes->MyClothesTemp(), *clothes, currency);
}

/// The clothes-buying extra task counts each diamond or fragment item that a sum finds, each time it is taken.
int counted(const std::vector<wardrobe::Payable>& items) {
    DataManager* store = DataManager::Inst();
    // Goes by the number of items, not their price. From a count of 3, three items give 4, 5 and
    // 5.
    for (std::size_t i = 0; i < items.size(); ++i) {
        store->setTaskGameIndex6(std::min(store->getTaskGameIndex6() + 1, kMostCounted));
    }
    return wardrobe::total_cost(items);
}

}  // namespace

int ClothesScene::haveEnoughCoin() const {
    // Coin items leave the extra task's count alone, which is why this sum can be const and the
    // other two cannot.
    return wardrobe::total_cost(payable(wardrobe::Currency::Coin));
}

int ClothesScene::haveEnoughGold() {
    // Keep the result when it is needed twice: with two diamond items, a second call moves the
    // count from 2 to 4.
    return counted(payable(wardrobe::Currency::Diamond));
}

int ClothesScene::haveEnoughDebris() {
    return counted(payable(wardrobe::Currency::Fragment));
}

void ClothesScene::buyClothesMethods() {
    ClothesComp* clothes = DataManager::Inst()->getClothes();
    // Appends, so entries from earlier calls stay in the log.
    purchaseLog += wardrobe::purchase_log(ConfigManager::Inst()->clothes(), clothes->MyClothesTemp(), *clothes);
}

void ClothesScene::buyCallBack() {
    AudioManager::Inst()->common_effect();
    DataManager* store = DataManager::Inst();
    store->onClick("换装界面", "点击购买");
    // A banner still up from the last purchase goes first, so that two never overlap.
    if (successBannerShown) {
        successBannerShown = false;
        removeAllSpr();
    }
    if (store->current_guide_step() == kGuideBuyStep) post(notify::kCloseSwallowEnabled);
    ClothesComp* clothes = store->getClothes();
    // Stops before purchaseMode changes, so a press with nothing to buy leaves no trace for a
    // later save reply.
    if (!wardrobe::wears_unowned(clothes->MyClothesTemp(), *clothes)) return toast("沒有可購買的衣飾!");
    // Must be set before the save starts, since the reply chooses what to show by it.
    purchaseMode = PurchaseMode::Buy;
    saveClothesMethods();
}

void ClothesScene::create_buySuccess() {
    successBannerShown = true;
    DisplayManager* display = DisplayManager::Inst();
    auto banner = Sprite::create("res/pic/clothesScene/gj_tiao.png");
    // The strip is stretched to the screen's width: a picture of 320 on a screen of 640 gets scale
    // 2. The test avoids dividing by zero when the picture has no width.
    if (banner->width() > 0) banner->set_scale(display->W() / banner->width());
    auto* shown = add_at(banner, display->center(), 1000, kBannerTag);
    successBanner = shown;
    // A child of the strip, so it is scaled, moved and removed together with it.
    shown->add_at(Sprite::create("res/pic/clothesScene/gj_buySuccess.png"), shown->middle(), {}, kBannerTextTag);
    shown->run(act::sequence({act::move_by(0.3f, {0, kBannerRise}), act::show()}));
    // The light does not move: it is placed where the strip's rise ends, 44 above the centre, and
    // turns behind it at depth 998. Both use kBannerRise, so they stay aligned if it changes.
    auto* light = add_at(Sprite::create("res/pic/clothesScene/gj_guang.png"),
                         {0.5f * display->W(), 0.5f * display->H() + kBannerRise}, 998, kBannerLightTag);
    light->run(act::forever(act::rotate_by(4, 360)));
}

void ClothesScene::removeAllSpr() {
    // Repeats until no node with the tag is found, so duplicates go as well and a tag that is not
    // in use costs nothing.
    for (const int tag : {kBannerTag, kBannerTextTag, kBannerLightTag, kBannerExtraTag}) {
        while (child(tag)) remove_child(tag);
    }
}

void ClothesScene::removeAnimation() {
    // The flag makes a repeated or early call harmless, as the tutorial can ask for this with no
    // banner up.
    if (!successBannerShown) return;
    successBannerShown = false;
    removeAllSpr();
}

}  // namespace vardel
