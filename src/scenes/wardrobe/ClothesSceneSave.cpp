// Saving the outfit, which is also how clothes are bought, and handing it in to the challenge that opened the
// wardrobe: a daily task, a mystery event or a tryst.
#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "core/StringUtil.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/TaskSettlementLayer2.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "scenes/wardrobe/ClothesTableView.h"

namespace vardel {
namespace {

using wardrobe::Mode;

constexpr auto kScreen = "换装界面";
// Shown when send_back takes an item off. The save or start stops there, and the player has to
// press again with the changed outfit.
constexpr auto kSentBack = "有不能購買的衣飾,已經送回商店!";
/// A task takes this much energy; the server refuses less.
constexpr int kTaskEnergy = 9;
// The guide step at which starting a task is logged as completed in pay_and_save.
constexpr int kGuideTryOnStep = 4;

DataManager* store() {
    return DataManager::Inst();
}

const Value& catalogue() {
    return ConfigManager::Inst()->clothes();
}

}  // namespace

// The save item is disabled before any request goes out, so repeated taps do not send the outfit
// twice. Setting the mode to Save makes Http_Finished_401 answer with the saved message instead of
// the purchase banner.
void ClothesScene::saveCallBack() {
    AudioManager::Inst()->common_effect();
    store()->onClick(kScreen, "点击保存");
    if (successBannerShown) {
        successBannerShown = false;
        removeAllSpr();
    }
    if (saveItem) saveItem->set_enabled(false);
    purchaseMode = PurchaseMode::Save;
    saveClothesMethods();
}

// The check has three outcomes: a problem text is shown and ends the start, ready goes on to
// startMethods, and neither one ends the start without a message. Unlike a save, the log is
// cleared here and not in startMethods.
void ClothesScene::startCallBack() {
    AudioManager::Inst()->common_effect();
    purchaseLog.clear();
    store()->onClick(kScreen, "点击开始任务");
    if (successBannerShown) {
        successBannerShown = false;
        removeAllSpr();
    }
    const wardrobe::StartCheck check = wardrobe::check_start(store()->getClothes()->MyClothesTemp(), catalogue());
    if (!check.problem.empty()) return toast(check.problem);
    if (check.ready) startMethods();
}

// Payment follows only when nothing was sent back. If something was, the outfit and its price have
// changed, so the player sees the result before paying.
void ClothesScene::saveClothesMethods() {
    purchaseLog.clear();
    if (send_back(SendBackFlow::Save)) return;
    pay_and_save(SendBackFlow::Save);
}

void ClothesScene::startMethods() {
    if (send_back(SendBackFlow::Start)) return;
    pay_and_save(SendBackFlow::Start);
}

// Goes through the catalogue and takes off worn items that must_send_back rejects, in the outfit
// and on the stage. Items on sale are examined in both flows; items off sale are examined only
// when saving, and only if owned. Returns true when something was taken off, which tells the
// caller not to pay.
bool ClothesScene::send_back(SendBackFlow flow) {
    ClothesComp* clothes = store()->getClothes();
    OutfitDictionary& suit = clothes->MyClothesTemp();
    const int phase = store()->getPlayer()->phase;
    const int fragments = store()->getOperation()->getPiece();
    bool sent = false;
    // Passed as a function so the fragment sum can be worked out when it is asked for, after
    // earlier items in this pass have already been taken off.
    const std::function<int()> debris = [this] { return haveEnoughDebris(); };
    for (int part = wardrobe::kFirstPart; part <= wardrobe::kLastPart; ++part) {
        for (const Value& item : catalogue()[part].items()) {
            const int id = wardrobe::item_int(item, "id");
            const bool on_sale = wardrobe::item_int(item, "sale") != 0;
            const bool examined = on_sale || (flow == SendBackFlow::Save && clothes->is_owned(part, id));
            if (!examined) continue;
            if (part != outfit::kAccessoryPart) {
                if (suit[part].as_int() != id) continue;
                if (!wardrobe::must_send_back(item, part, phase, *clothes, fragments, debris)) continue;
                // The outfit is changed before the redraw because ChangeClothes reads it for the
                // dress rule and the locked notice.
                suit.set(part, updataClothes(part));
                ChangeClothes(updataClothes(part));
                toast(kSentBack);
                sent = true;
                continue;
            }
            bool taken = false;
            for (int slot = outfit::kFirstSlot; slot <= outfit::kLastSlot; ++slot) {
                if (suit[part][slot].as_int() != id) continue;
                if (!wardrobe::must_send_back(item, part, phase, *clothes, fragments, debris)) continue;
                // The slot to empty is taken from the item's sub_part. Outfit and drawing are
                // given the same slot so they stay in step, and one message covers the item.
                const int own_slot = wardrobe::item_int(item, "sub_part");
                suit.edit(outfit::kAccessoryPart).set(own_slot, wardrobe::kEmptySlot);
                ChangeShipin(wardrobe::kEmptySlot, own_slot);
                taken = true;
            }
            if (taken) toast(kSentBack);
            sent |= taken;
        }
    }
    if (!sent) return false;
    // What was locked has gone, so the notice must not go on saying so.
    update_locked_notice();
    post(notify::kButtonStatus);
    post(notify::kCreatMoney);
    if (itemList) itemList->clothesUpdateTableCell();
    return true;
}

// Checks all three currencies before anything is sent; having exactly the price is enough. With
// 250 coins and a price of 300, the player is asked about coins and no request leaves. Only the
// first shortage is reported, in the order diamonds, coins, fragments, and missing fragments bring
// just a message.
void ClothesScene::pay_and_save(SendBackFlow flow) {
    const PlayerComp& player = *store()->getPlayer();
    const int fragments = store()->getOperation()->getPiece();
    const bool affordable =
        player.coin >= haveEnoughCoin() && player.diam >= haveEnoughGold() && fragments >= haveEnoughDebris();
    if (!affordable) {
        if (player.diam < haveEnoughGold()) return ask("鑽石不夠,是否儲值?", OV_BUTTON_TYPE::NeedDiamonds);
        if (player.coin < haveEnoughCoin()) return ask("金幣不夠,是否儲值?", OV_BUTTON_TYPE::NeedCoins);
        if (fragments < haveEnoughDebris()) toast("碎片不夠");
        return;
    }
    // An outfit that costs nothing is treated as a plain save, so the reply does not announce a
    // purchase.
    if (haveEnoughCoin() == 0 && haveEnoughGold() == 0 && haveEnoughDebris() == 0) purchaseMode = PurchaseMode::Save;
    buyClothesMethods();
    if (flow == SendBackFlow::Start) {
        if (store()->current_guide_step() == kGuideTryOnStep) {
            store()->onEvent("引导事件", "引导界面", "完成引导第4步");
        }
        // Remembered until the reply: Http_Finished_401 reads it to decide whether a task or
        // mystery goes on after the save.
        startRequested = true;
    }
    show_wait();
    const OutfitDictionary& suit = store()->getClothes()->MyClothesTemp();
    // A duel outfit is saved by its own request, so it does not go out as the ordinary dress.
    if (current_mode() == Mode::Duel) {
        NetManager::Inst()->save_competition_dress_405(suit);
    } else {
        NetManager::Inst()->new_save_dressed_403(suit);
    }
}

// First reports purchases from the log, whose entries are split by semicolons and then by
// underscores: 5001_30 is reported as item 5001, count 1, price 30. Entries without exactly two
// pieces are skipped, which covers an empty log. Then the mode decides what follows the save.
void ClothesScene::Http_Finished_401() {
    for (const std::string& entry : StringUtil::sharedStrUtil()->split(purchaseLog, ";")) {
        const auto pieces = StringUtil::sharedStrUtil()->split(entry, "_");
        if (pieces.size() == 2) store()->onPurchase(pieces[0], 1, std::atof(pieces[1].c_str()));
    }
    AudioManager::Inst()->buy_effect();

    // A start stays asked for as long as the scene lives: a later save, such as a buy after the energy box, goes on
    // with the challenge.
    switch (current_mode()) {
        case Mode::Task:
            if (startRequested) {
                go_fitting_room();
            } else {
                end_wait();
            }
            break;
        case Mode::Mystery:
            if (startRequested) {
                show_wait();
                NetManager::Inst()->commit_mystery_613(mysteryCategory);
            } else {
                end_wait();
            }
            break;
        case Mode::Tryst:
            NetManager::Inst()->start_tryst_task_623();
            break;
        default:
            end_wait();
            break;
    }

    // The mode is reset as it is read, so one save gives one message. With None the refresh and
    // the message are both left out.
    if (purchaseMode == PurchaseMode::None) return;
    const PurchaseMode shown = std::exchange(purchaseMode, PurchaseMode::None);
    post(notify::kButtonStatus);
    post(notify::kCreatMoney);
    post(notify::kUpdataMoney);
    if (itemList) itemList->clothesUpdateTableCell();
    if (shown == PurchaseMode::Buy) return create_buySuccess();
    toast("保存成功!");
}

// Energy of 9 is enough to hand the task in; with 8 the wait ends and the player is offered more.
// startRequested stays set, so the next finished save tries again.
void ClothesScene::go_fitting_room() {
    if (store()->getPlayer()->energy >= kTaskEnergy) {
        NetManager::Inst()->commit_mission_603(getTaskId(taskNumber - 1));
        return;
    }
    end_wait();
    ask("體力不夠,是否購買體力.", OV_BUTTON_TYPE::YesNo);
}

// The index counts from 0. The id is returned only if the mission table lists it too; an empty or
// unlisted id gives 0.
int ClothesScene::getTaskId(int index) const {
    const std::string id = AppUtil::table_text(store()->getTaskSource()[index]["id"]);
    for (const Value& task : ConfigManager::Inst()->mission().items()) {
        if (!id.empty() && AppUtil::table_text(task["id"]) == id) return std::atoi(id.c_str());
    }
    return 0;
}

// Marks the task as completed while the scene still knows taskNumber, and then switches to the
// settlement scene with the rewards. Any non-zero levelup counts as true.
void ClothesScene::Http_Finished_603(const Value& result) {
    // The numbers and the flag are read as the reply's own members: a text under any of them counts for nothing.
    const int rating = records::reply_int(result["rating"]);
    const int coin = records::reply_int(result["coin"]);
    const int energy = records::reply_int(result["energy"]);
    // The garment is a text; a value of another type is no garment.
    const std::string clothes = records::reply_text(result["clothes"]);
    const bool levelup = records::reply_int(result["levelup"]) != 0;
    store()->onCompleted(AppUtil::table_text(store()->getTaskSource()[taskNumber - 1]["id"]));
    log_info("task rated {} stars: {} coins, {} energy, clothes {}, level up {}", rating, coin, energy, clothes,
             levelup);
    stage().replace_scene(Scene::with(TaskSettlementLayer2::create(rating, coin, energy, clothes, levelup)), 0.6f);
}

// Ends the wait and resets the back key count and the clothes flag before leaving for the task
// scene.
void ClothesScene::_605CallBack() {
    end_wait();
    backKeyCount = 0;
    store()->setClothesBool(false);
    stage().replace_scene(Scene::with(TaskScene::create(false)), 0.6f);
}

// A mystery reply is read for rating, coins and energy only, so the settlement is created without
// a garment or level-up flag.
void ClothesScene::after_commit_mystery_613(const Value& result) {
    const int rating = records::reply_int(result["rating"]);
    const int coin = records::reply_int(result["coin"]);
    const int energy = records::reply_int(result["energy"]);
    log_info("mystery rated {} stars: {} coins, {} energy", rating, coin, energy);
    stage().replace_scene(Scene::with(TaskSettlementLayer2::create(rating, coin, energy)), 0.6f);
}

void ClothesScene::after_start_tryst_task_623() {
    go_to_hub();
}

}  // namespace vardel
