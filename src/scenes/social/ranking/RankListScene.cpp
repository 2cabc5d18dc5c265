/*
 * Builds the ranking screen in its constructor and connects it to notifications only between
 * on_enter and on_exit. A change of selection in either ranking arrives as a notification and ends
 * in dress(), which changes the mannequin's outfit and stores the selected id and name in the
 * social data. The note button later checks that stored id rather than asking the list. The share
 * button appears only once reply 321 has come in.
 */
#include "scenes/social/ranking/RankListScene.h"

#include <fmt/format.h>
#include "core/AppUtil.h"

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/CompetitionComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/RankingComp.h"
#include "data/ShowComp.h"
#include "data/SocialComp.h"
#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "net/NetManager.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/social/NotePanel.h"
#include "scenes/social/SocialWidgets.h"
#include "scenes/social/duel/pkScene.h"
#include "scenes/social/ranking/RankListView.h"
#include "ui/common/PromptLayer.h"
#include "ui/outfit/ShowerView.h"

namespace vardel {

namespace {

constexpr int kButtonDepth = 20;
constexpr int kPlots = 5;
constexpr auto kCorner = "pic/ranklist/rl_tiny_0.png";

DataManager& store() {
    return *DataManager::Inst();
}

}  // namespace

// Stacking follows the depths, not the order of these calls: background -1, mannequin at the
// default, ranking panel 1, buttons 20 and a note panel 10000.
RankListScene::RankListScene() {
    const DisplayManager& display = *DisplayManager::Inst();
    add_at(Sprite::create("pic/haoyoupaihang/rank_bg_1.png"), display.center(), -1);
    createShower();
    initDefaultRL();
    createUI();
}

RankListScene::~RankListScene() = default;

void RankListScene::createShower() {
    shower_ = add(ShowerView::create());
}

void RankListScene::initDefaultRL() {
    view_ = add(RankListView::create(), 1);
}

void RankListScene::createUI() {
    const DisplayManager& display = *DisplayManager::Inst();
    social::add_button(*this,
                       social::picture_button("pic/haoyoupaihang/btn_zhitiao.png", [this] { btn_note_callback(); }),
                       {0.08f * display.W(), 0.2f * display.H()}, kButtonDepth);
    social::add_button(*this, social::picture_button("pic/common/btn_goback2.png", [this] { btn_back_callback(); }),
                       {0.08f * display.W(), 0.04f * display.H()}, kButtonDepth);

    // The corner that leads to the duel: two frames of a plane, the own duel score, and five twinkling clouds.
    auto corner = Sprite::create(kCorner);
    corner->run(act::forever(act::animate(AppUtil::animationWithPics("pic/ranklist/rl_tiny_%d.png", 1, 0, 0.5f))));
    Sprite* placed = add_at(corner, {display.W() - 124, 90}, kButtonDepth);
    auto plane = social::picture_button(
        "pic/ranklist/rl_tiny_plane.png", [this] { gotoPkScene(); }, DisplayManager::btn_scale());
    // The own entry can be null, and the label then shows 0. The score is read once, while the
    // scene is built, and the label is not kept for later updates.
    const auto& self = store().getCompetition()->getSelf();
    plane->add_at(Label::create(std::to_string(self ? self->getScore() : 0), social::font(22)), plane->at(0.75f, 0.2f));
    auto menu = Menu::at_origin({plane});
    menu->set_position({68, 68});
    // The lower depth keeps the plane beneath the clouds, which are added at the default depth.
    placed->add(menu, -2);
    for (int plot = 1; plot <= kPlots; ++plot) {
        auto cloud = Sprite::create(fmt::format("pic/ranklist/rl_plot_{}.png", plot));
        // Spreads the fade time around half a second so the clouds drift out of step: a
        // random_unit() of 0 gives 0.35, 0.5 gives 0.5 and 1 gives 0.65.
        const float t = 0.5f + (2 * random_unit() - 1) * 0.15f;
        cloud->run(act::forever(act::sequence({act::fade_out(t), act::delay(0.5f), act::fade_in(t)})));
        placed->add_at(cloud, placed->at(0.5f, 0.6f));
    }
}

void RankListScene::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    // The observers are registered before the request goes out and the title is toggled, so a
    // notification caused by either finds them in place.
    observe(reply_name(300), &RankListScene::afterHttp300);
    observe(reply_name(321), &RankListScene::afterHttp321);
    observe(notify::kNeedChangeCompetition, &RankListScene::changeCompetition);
    observe(notify::kNeedChangeShower, &RankListScene::changeShower);
    // The answer refreshes the popularity list quietly; the tab shows it from its next switch.
    NetManager::Inst()->ranking_list_300();
    if (RankListView* view = view_) view->onTitleToggle();
}

void RankListScene::on_exit() {
    // Undoes the registrations of on_enter, which makes them afresh at the next entry.
    stop_observing();
    BaseScene::on_exit();
}

void RankListScene::on_back() {
    // Goes on only when back_key accepts the press; on_back_key() then runs the same code as the
    // on-screen back button, which resets back_key.
    if (back_key.press("RankListScene")) on_back_key();
}

void RankListScene::changeShower(const Value& entry) {
    dress(entry);
}

void RankListScene::changeCompetition(const Value& entry) {
    dress(entry);
}

// Both rankings end here. A null entry returns before any key is read, so the outfit and the
// stored selection stay as they were and a note would still go by the earlier selection.
void RankListScene::dress(const Value& entry) {
    if (entry.is_null()) return;
    if (ShowerView* shower = shower_) shower->change_shower(entry["ondress"]);
    store().getSocial()->setSelectedRankerId(entry["id"].as_string());
    store().getSocial()->setSelectedRankerName(entry["nickname"].as_string());
}

// The sound and the click call come before the checks, so they happen even when no panel opens. An
// empty ranking ends the call silently, while choosing oneself brings a prompt.
void RankListScene::btn_note_callback() {
    AudioManager::Inst()->common_effect();
    social::click(kScreen, "点击纸条");
    if (store().getRanking()->ranking().empty()) return;
    if (store().getSocial()->getSelectedRankerId() == store().getLogin()->obtain_sid()) {
        PromptLayer::show("不可以给自己发纸条哦");
        return;
    }
    auto panel = NotePanel::create();
    // The entrance type is set before the panel joins the scene, so it is already known when the
    // panel is entered.
    panel->setEntranceType(NotePanel::kRanker);
    note_ = add(panel, kNoteDepth);
}

void RankListScene::btn_back_callback() {
    AudioManager::Inst()->goback_effect();
    social::click(kScreen, "点击返回");
    back_key.reset();
    const std::string from = store().getComeFrom();
    // Any other origin keeps the player on this screen, with the wardrobe untouched. Past this
    // check only "main" and "social" remain, which is why the choice of scene below needs just one
    // comparison.
    if (from != "main" && from != "social") return;
    // The wardrobe's working outfit is the saved one again.
    store().getClothes()->copy_clothesTemp(store().getShow()->ondress());
    social::fade_to(from == "main" ? MainScene::scene() : HaoyouScene::scene());
}

void RankListScene::gotoPkScene() {
    AudioManager::Inst()->comfirm_effect();
    // Set before pkScene::scene() constructs the lobby, so the flag already holds while that scene
    // is being built.
    store().setPkBool(true);
    social::fade_to(pkScene::scene());
}

void RankListScene::afterHttp321() {
    // The flow is made at the first answer and kept; later answers only call place_button() again.
    // It holds a plain pointer to this scene, which owns it through share_, so the flow does not
    // outlive the screen it points to.
    if (!share_) {
        share_ = std::make_unique<ShareFlow>(ShareFlow::Host{
            .screen = this,
            .kind = 1,
            // The button belongs to the flow, which calls this before its screenshot.
            .before_capture =
                [] {
                    AudioManager::Inst()->common_effect();
                    social::click(kScreen, "点击分享");
                },
            // The same files, named through the resource search path.
            .first_picture = "pic/haoyoupaihang/share1.png",
            .later_picture = "pic/haoyoupaihang/share2.png",
        });
    }
    share_->place_button();
}

void RankListScene::btn_share_callback() {
    // Before the first 321 answer there is no flow, and the call does nothing.
    if (share_) share_->share();
}

void RankListScene::testPK() {
    NetManager::Inst()->competition_start_825();
}

}  // namespace vardel
