/*
 * Draws one page of a paged reward panel at a time and lets the player turn pages, claim a reached
 * reward or go off to recharge. page_ is the shared state: the arrow handlers change it and call
 * updatePanel, which empties the panel sprite and builds it again from the operation data. The
 * claim handler sends request 305, and its reply arrives through the observer that on_enter
 * registers, which disables the claim button. The data is not cached here, so a rebuild reads the
 * total and the taken flags as they then stand.
 */
#include "scenes/hub/recharge/TotalRechargePanel.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "net/NetManager.h"
#include "ui/outfit/Shower.h"

namespace vardel {
namespace {

constexpr int kClaimTag = 300;
constexpr float kShowerScale = 0.6f;

OperationComp& rewards() {
    return *DataManager::Inst()->getOperation();
}

}  // namespace

// k runs left to right, then down: k = 3 is column 1 of row 1, so x = 0.52 + 0.26 = 0.78 and y =
// 0.73 - 0.14 = 0.59.
Vec2 TotalRechargePanel::slot_of(int k) {
    return {0.52f + 0.26f * static_cast<float>(k % 2), 0.73f - 0.14f * static_cast<float>(k / 2)};
}

void TotalRechargePanel::show() {
    stage().running_scene()->add(create());
}

TotalRechargePanel::TotalRechargePanel() {
    // The panel opens on its last page.
    page_ = page_count() - 1;
    const Vec2 centre = DisplayManager::Inst()->center();
    add_at(Sprite::create("res/pic/mask.png"), centre);
    content_ = add(Layer::create());
    panel_ = content_->add_at(Sprite::create("pic/panel/totalRecharge/recharge_panel.png"), centre);
    updatePanel();
}

// A template that is not an array counts as no pages. The constructor then sets page_ to -1, which
// updatePanel treats as having no page to show.
int TotalRechargePanel::page_count() const {
    const Value& pages = rewards().getPurchaseAchievementTemplate();
    return pages.is_array() ? pages.size() : 0;
}

void TotalRechargePanel::updatePanel() {
    Sprite& panel = *panel_;
    panel.remove_children();
    // claim_ pointed at a child that has just been removed, so it is cleared here and set again
    // only when this page gets a claim button.
    claim_ = nullptr;
    const int pages = page_count();
    const bool has_page = page_ >= 0 && page_ < pages;
    const Value page = has_page ? rewards().getPurchaseAchievementTemplate()[page_] : Value();

    const Value& clothes = page["clothes"];
    for (int k = 0; k < clothes.size(); ++k) {
        const Vec2 at = slot_of(k);
        auto* slot = panel.add_at(Sprite::create("pic/panel/signin7/icon_bg.png"), panel.at(at.x, at.y));
        auto icon = Sprite::create(DataManager::Inst()->clothes_icon_path_with_id(records::reply_int(clothes[k])));
        icon->set_scale(0.6f);
        slot->add_at(icon, slot->at(0.5f, 0.45f));
    }

    if (has_page) {
        auto shower = Shower::create();
        const auto& suits = rewards().getPASuits();
        // The suits are a separate list from the pages, so the index is checked against its size;
        // a page beyond the list keeps the mannequin as it was created.
        if (static_cast<std::size_t>(page_) < suits.size()) shower->ondress(suits[static_cast<std::size_t>(page_)]);
        shower->set_scale(kShowerScale);
        // The x offset shrinks with the mannequin: a half width of 320 gives 0, and one of 284
        // gives (320 - 284) * 0.6 = 21.6.
        shower->set_position({(320 - DisplayManager::Inst()->halfW()) * kShowerScale, panel.height() * 0.1f});
        panel.add(shower);
    }

    auto* banner = panel.add_at(Sprite::create("pic/panel/totalRecharge/red_bg.png"), panel.at(0.3f, 0.08f));
    const int goal = records::reply_int(page["goal"]);
    const int total = rewards().getPurchasedTotal();
    banner->add_at(prizes::label(fmt::format("累計儲值{}元 贈送限量版時裝", goal), 18), banner->at(0.5f, 0.65f));
    banner->add_at(prizes::label(fmt::format("當前已儲值: {}元", total), 18), banner->at(0.5f, 0.35f));

    // Reaching the goal exactly is enough: a total of 100 against a goal of 100 builds the claim
    // button, while 99 builds the recharge button.
    if (has_page && total < goal) {
        auto recharge = PictureButton::create(
            "pic/panel/totalRecharge/chongzhi.png", [this] { btn_chongzhi_callback(); }, TapSound::None,
            prizes::kButtonLook);
        recharge->set_position(panel.at(0.8f, 0.08f));
        prizes::menu_on(panel, {recharge});
    } else if (has_page) {
        auto claim = PictureButton::create(
            "pic/panel/totalRecharge/lingqu.png", [this] { btn_lingqu_callback(); }, TapSound::None,
            prizes::kButtonLook);
        claim->set_position(panel.at(0.8f, 0.08f));
        claim->set_enabled(!rewards().has_taken_pAchievement(records::reply_text(page["id"])));
        claim_ = claim;
        prizes::menu_on(panel, {claim}, 0, kClaimTag);
    }

    auto left = PictureButton::create(
        "pic/qingjingScene/gj_jiantou.png", [this] { btn_left_callback(); }, TapSound::None,
        prizes::kMirroredButtonLook);
    auto right = PictureButton::create(
        "pic/qingjingScene/gj_jiantou.png", [this] { btn_right_callback(); }, TapSound::None, prizes::kButtonLook);
    left->set_position(panel.at(0.08f, 0.5f));
    right->set_position(panel.at(0.92f, 0.5f));
    // These two limits keep page_ in range, since the arrow handlers do no check of their own.
    // With three pages, left is off on page 0 and right is off on page 2; with none, page_ is -1
    // and both are off.
    left->set_enabled(page_ > 0);
    right->set_enabled(page_ < pages - 1);
    left_ = left;
    right_ = right;
    prizes::menu_on(panel, {left, right});
}

void TotalRechargePanel::btn_left_callback() {
    AudioManager::Inst()->comfirm_effect();
    --page_;
    updatePanel();
}

void TotalRechargePanel::btn_right_callback() {
    AudioManager::Inst()->comfirm_effect();
    ++page_;
    updatePanel();
}

void TotalRechargePanel::btn_lingqu_callback() {
    AudioManager::Inst()->comfirm_effect();
    // The wait shown here stays up until reward_callback_305 ends it.
    prizes::show_wait();
    NetManager::Inst()->take_purchase_achievement_305(
        records::reply_text(rewards().getPurchaseAchievementTemplate()[page_]["id"]));
}

void TotalRechargePanel::reward_callback_305() {
    prizes::end_wait();
    prizes::toast("領取成功");
    // The page on show may have no claim button, in which case claim_ is null.
    if (claim_) claim_->set_enabled(false);
}

void TotalRechargePanel::btn_chongzhi_callback() {
    AudioManager::Inst()->comfirm_effect();
    // The base removal is called directly, so the go-back sound of remove() does not follow the
    // confirm sound.
    Node::remove();
    post(notify::kNeedShowPurchasepanel);
}

void TotalRechargePanel::remove() {
    AudioManager::Inst()->goback_effect();
    back_.reset();
    Node::remove();
}

void TotalRechargePanel::on_enter() {
    observe(reply_name(305), &TotalRechargePanel::reward_callback_305);
    set_touch_enabled(true);
    back_.arm(*this);
}

void TotalRechargePanel::on_exit() {
    stop_observing();
    cancel_timers();
}

bool TotalRechargePanel::on_touch_began(const Touch& touch) {
    // A touch outside the panel closes it by the base removal, without the go-back sound that the
    // back key gives.
    if (!panel_->contains(touch.location)) Node::remove();
    return true;
}

void TotalRechargePanel::on_back() {
    if (back_.press()) remove();
}

}  // namespace vardel
