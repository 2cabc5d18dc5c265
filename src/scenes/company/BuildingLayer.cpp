/*
 * Shows the building of one phase under drifting clouds and birds, and leads from it to the
 * interior. A tap, a reward pack or an automatic opening all end in show_building, which sends a
 * request; the interior opens only when the reply's notification reaches open_interior. When built
 * with phaseUp, the layer first plays a chain of timed steps, from show_phase_up through
 * on_construction_finish to on_phaseup_finish, and busy turns taps away until it ends. The
 * building reacts only if the layer's phase is the player's current one.
 */
#include "scenes/company/BuildingLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/JNIController.h"
#include "core/Notifications.h"
#include "data/CoffersComp.h"
#include "data/DataManager.h"
#include "data/LoginComp.h"
#include "data/PlayerComp.h"
#include "data/Records.h"
#include "data/ShowComp.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/NetManager.h"
#include "scenes/company/BuildingView.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/UpgradeLayer.h"
#include "ui/common/Loading2.h"
#include "ui/common/RewardPanel.h"
#include "ui/common/SpecialManager.h"

namespace vardel {
namespace {

using company::H;
using company::W;

// In points a second.
constexpr float kCloudSpeed = 3, kBirdSpeed = 35;
constexpr int kTopBuilding = 5;
// The tutorial's flag that says the building was tapped at step 5.
constexpr int kBuildingTappedFlag = 28;

// The position is a fraction of the screen's width and height.
struct BirdSpec {
    float x, y, scale, frame_seconds;
};
constexpr BirdSpec kBirds[] = {
    {0.9f, 0.77f, 0.3f, 0.22f}, {0.4f, 0.71f, 0.2f, 0.18f}, {0.75f, 0.75f, 0.4f, 0.19f}, {0.85f, 0.8f, 0.3f, 0.21f}};

DataManager& store() {
    return *DataManager::Inst();
}

// One round takes 0.6 + 0.5 + 0.6 + 0.3 = 2 seconds.
Action blink_forever() {
    return act::forever(act::sequence({act::fade_out(0.6f), act::delay(0.5f), act::fade_in(0.6f), act::delay(0.3f)}));
}

}  // namespace

Ref<BuildingLayer> BuildingLayer::create(int phase, bool phaseUp) {
    return make<BuildingLayer>(phase, phaseUp);
}

BuildingLayer::BuildingLayer(int phase_, bool phaseUp_) : phase(phase_), phaseUp(phaseUp_) {
    set_touch_enabled(true);
    set_swallows_touches(true);
    add_at(Sprite::create("res/pic/taskScene/task_bg.png"), {W() / 2, H() / 2}, 0);
    addAction();
    // An interval of 0 means every frame.
    every(0, &BuildingLayer::drift);
    // Phases from 5 up share the top building and its own backdrop, so phase 7 still loads picture
    // 5.
    if (phase < kTopBuilding) {
        // A reply that lost the phase leaves it below the first building, which is then the one shown.
        building_ = add_anchored(Sprite::create(fmt::format("pic/taskScene/task_building_{}.png", std::max(phase, 1))),
                                 {0, 0}, {0, 0.22f * H()}, 0);
    } else {
        add_at(Sprite::create("pic/taskScene/task_phase_bg.png"), {W() / 2, H() / 2}, 0);
        building_ = add_at(Sprite::create(fmt::format("pic/taskScene/task_building_{}.png", kTopBuilding)),
                           {W() / 2, H() / 2}, 0);
    }
    add_at(Sprite::create("res/pic/taskScene/task_fountain.png"), {W() / 2 + 175, 0.287f * H()}, 0);
}

void BuildingLayer::addAction() {
    auto first = Sprite::create("res/pic/mainScene/cloud.png");
    const float cw = first->width(), ch = first->height();
    cloud1 = add_at(first, {0.5f * W(), H() - ch / 2 + 50}, 0);
    // The second cloud starts exactly one width to the right, so the two form an unbroken strip,
    // which drift keeps up.
    cloud2 = add_at(Sprite::create("res/pic/mainScene/cloud.png"), {0.5f * W() + cw, H() - ch / 2 + 50}, 0);
    for (int i = 0; i < 4; ++i) {
        const BirdSpec& spec = kBirds[i];
        auto bird = Sprite::create("res/pic/mainScene/bird_1.png");
        bird->set_scale(spec.scale);
        bird->run(act::forever(act::animate(AppUtil::bird_flap(spec.frame_seconds))));
        birds[i] = add_at(bird, {spec.x * W(), spec.y * H()}, 0);
    }
}

// Moves by elapsed time, so the speed doesn't depend on the frame rate.
void BuildingLayer::drift(float dt) {
    if (cloud1 && cloud2) {
        const float cw = cloud1->width();
        for (Sprite* cloud : {cloud1.get(), cloud2.get()}) {
            Sprite* other = cloud == cloud1.get() ? cloud2.get() : cloud1.get();
            cloud->set_x(cloud->x() - kCloudSpeed * dt);
            // At minus half its width the cloud has just left the screen on the left, and it
            // rejoins behind the other one. With a width of 800, it leaves at -400 and goes to 800
            // right of its partner.
            if (cloud->x() <= -cw / 2) cloud->set_x(other->x() + cw);
        }
    }
    for (auto& bird : birds) {
        if (!bird) continue;
        bird->set_x(bird->x() - kBirdSpeed * dt);
        // The margin of 100 on both sides lets a bird vanish and return out of sight.
        if (bird->x() <= -100) bird->set_x(W() + 100);
    }
}

void BuildingLayer::building_shaking() {
    cancel("shake");
    if (building_) {
        building_->run(act::sequence({act::scale_to(0.5f, 1.03f, 0.97f), act::delay(0.1f), act::scale_to(0.3f, 1)}));
    }
    every(3, "shake", [this] { building_shaking(); });
}

// Replaces whatever shaking is under way, so it may be called again at any time.
void BuildingLayer::start_shaking(float first_delay) {
    cancel("shake");
    after(first_delay, "shake", [this] { building_shaking(); });
}

// True when a reward of this phase waits to be taken or the coffers are full. The player then
// needn't tap.
bool BuildingLayer::opens_by_itself() const {
    const CoffersComp& coffers = *store().getCoffers();
    const PlayerComp& player = *store().getPlayer();
    return coffers.have_untake_reward(phase, player.ratings(player.phase)) || coffers.is_coffers_full();
}

void BuildingLayer::on_enter() {
    Layer::on_enter();
    // The observers are in place before anything below can send the request, so its reply finds
    // them.
    observe(reply_name(200), [this] { open_interior(); });
    observe(notify::kBuildingDisappear, [this] { start_shaking(1); });
    observe(notify::kUpdateBoxStatus, [this] { createCompanyRewardIcon(); });
    // A phase-up puts off the shaking and the automatic opening; on_phaseup_finish sees to them.
    // Taps are refused from this moment, a second before the first overlay appears.
    if (phaseUp) {
        report_phase_up();
        busy = true;
        after(1, "phase_up", [this] { show_phase_up(); });
        return;
    }
    if (store().getNeedShowUnlockMystery()) {
        // The flag is cleared only when the timer fires. Leaving within 0.6 seconds cancels the
        // timer, and the panel comes up on the next entry instead.
        after(0.6f, "mystery", [this] {
            if (Scene* running = scene()) running->add(RewardPanel::createWithMystery());
            store().setNeedShowUnlockMystery(false);
        });
    }
    // The building of any other phase is scenery: it has no reward icon, doesn't shake and doesn't
    // open.
    if (phase == store().getPlayer()->phase) {
        createCompanyRewardIcon();
        start_shaking(1);
        if (opens_by_itself()) show_building();
    }
}

// The timers and observers call back into this layer, so they end before it leaves the stage.
void BuildingLayer::on_exit() {
    cancel_timers();
    stop_observing();
    Layer::on_exit();
}

// Does nothing unless baiOrYijie is 1 or 2. The level sent is the player's phase and the gold is
// diam, both as text.
void BuildingLayer::report_phase_up() {
    const int kind = ConfigManager::Inst()->baiOrYijie;
    if (kind != 1 && kind != 2) return;
    JNIController::setUserId(store().getLogin()->obtain_sid());
    JNIController::setPlayerName(store().getShow()->nickname());
    JNIController::setPlayerLevel(std::to_string(store().getPlayer()->phase));
    JNIController::setPlayerGold(std::to_string(store().getPlayer()->diam));
    JNIController::setData(4);
    JNIController::exitGame(1);
}

// The spot of light appears for every touch, even one that is then refused. True is returned only
// when the touch sets off the opening.
bool BuildingLayer::on_touch_began(const Touch& touch) {
    if (Scene* running = scene()) SpecialManager::Inst()->showSpotAt(running, touch.location, 100);
    if (busy || !building_) return false;
    const Rect box = building_->stage_bounds();
    // The area starts at the building's left edge, but its width comes from the screen: 440 points
    // on a screen 640 wide, whatever the picture's size.
    const Rect area{box.x, box.y, W() - 200, box.height};
    if (!area.contains(touch.location)) return false;
    // At guide step 5 the first tap on the building is announced even if the phase check below
    // then refuses it, so this has to stay above that check.
    if (store().current_guide_step() == 5 && !store().guideBool[kBuildingTappedFlag])
        post(notify::kCloseSwallowEnabled);
    AudioManager::Inst()->comfirm_effect();
    if (phase != store().getPlayer()->phase) return false;
    building_touch_callback();
    return true;
}

void BuildingLayer::building_touch_callback() {
    // Only the reply takes taps again; after a refusal the building stays as it is until the hub builds it anew.
    set_touch_enabled(false);
    if (building_) {
        // The request goes out after the bounce, 0.18 seconds after the tap. Touches are off by
        // then, so a second tap can't send another.
        building_->run(act::sequence(
            {act::scale_to(0.1f, 1.008f), act::scale_to(0.08f, 1), act::call(guarded([this] { show_building(); }))}));
    }
}

// The flag passed is true for as long as the coffers have no template yet. The loading sign stays
// up until open_interior takes it down.
void BuildingLayer::show_building() {
    Loading2::Inst()->show_loading();
    NetManager::Inst()->coffers_info_200(!store().getCoffers()->getHasInitTemplate());
}

// Answers every reply 200, whoever asked for it. The loading sign goes and touches come back
// before the first early return, so neither stays stuck when no interior opens. The shaking stops
// here and starts again on kBuildingDisappear.
void BuildingLayer::open_interior() {
    Loading2::Inst()->remove();
    cancel("shake");
    set_touch_enabled(true);
    Scene* running = scene();
    if (!running) return;
    // With full coffers the phase-up's end and the hub's own entry may both ask; one interior is enough.
    for (const Ref<Node>& node : running->children()) {
        if (dynamic_cast<BuildingView*>(node.get())) return;
    }
    if (auto view = BuildingView::create(phase)) running->add(view);
}

// Tapping a pack does what tapping the building does: it asks for the interior, and no reward is
// taken here.
Ref<Node> BuildingLayer::pack_button(const std::string& picture) {
    return company::scaled_button(
        picture, [this] { show_building(); }, 1.04f);
}

// Rebuilds the icon from the current stars and goals. The holder node is made once and emptied on
// later calls, so updates don't pile up.
void BuildingLayer::createCompanyRewardIcon() {
    if (!reward_icon) {
        auto node = Node::create();
        node->set_scale(1.3f);
        reward_icon = add_at(node, {50, 0.85f * H()}, 0);
    } else {
        reward_icon->remove_children();
    }
    Node& icon = *reward_icon;
    const int stars = store().getPlayer()->ratings(phase);
    const Value goals = store().getCoffers()->phase_goals(phase);
    std::vector<Ref<Node>> buttons;
    auto add_plate = [&](const std::string& text, const std::string& icon_picture, float pack_height) {
        auto label = Label::create(text, company::ui_font(18), {127, 76, 76});
        auto icon_sprite = Sprite::create(icon_picture);
        // The 18 points beyond the label and the picture are 10 on the left, 1 between them and 7
        // on the right.
        auto plate =
            NineSlice::create("pic/building/progress/plate_99.png", {label->width() + icon_sprite->width() + 18, 28});
        plate->add_anchored(label, {0, 0.5f}, {10, 14});
        plate->add_at(icon_sprite, {10 + label->width() + icon_sprite->width() / 2 + 1, 16});
        // Hangs the plate at the pack's lower edge: for a pack 100 high its centre is 8.4 + 50 =
        // 58.4 below the icon's.
        icon.add_at(plate, {0, -(28 * 0.3f + pack_height / 2)}, 1);
    };
    // Goes through the goals in order and stops at the first that is not reached or not yet taken.
    // With goals of 3, 6 and 9 stars, 7 stars and the first one taken, it adds a taken pack, then
    // the second pack with its light, and never gets to the third.
    for (int i = 0; i < goals.size(); ++i) {
        const Value& goal = goals[i];
        const int needed = CoffersComp::goal_stars(goal);
        const std::string pack = fmt::format("pic/building/progress/pack_{}.png", i);
        // Not reached yet: the plate tells how many stars the goal needs in all, not how many are
        // missing.
        if (stars < needed) {
            buttons.push_back(pack_button(pack));
            add_plate(std::to_string(needed), "pic/building/progress/star2.png", buttons.back()->height());
            break;
        }
        // Reached and waiting: the light and its spot blink, and the plate shows the reward. Any
        // type but "diam" gets the coin.
        if (!store().getCoffers()->is_taken(goal)) {
            auto* light = icon.add(Sprite::create(fmt::format("pic/building/progress/available_light_{}.png", i)));
            light
                ->add_at(Sprite::create(fmt::format("pic/building/progress/available_spot_{}.png", i)),
                         light->at(0.5f, 0.7f))
                ->run(blink_forever());
            light->run(blink_forever());
            buttons.push_back(pack_button(pack));
            const std::string type = records::reply_text(goal["reward_type"]);
            add_plate(std::to_string(records::reply_int(goal["reward_value"])),
                      type == "diam" ? "pic/building/reward_diam.png" : "pic/building/reward_coin.png",
                      buttons.back()->height());
            break;
        }
        // Taken goals share one picture, whatever their index.
        buttons.push_back(pack_button("pic/building/progress/pack_2_taken.png"));
    }
    // Without goals there is no menu and the icon stays empty.
    if (!buttons.empty()) icon.add(Menu::at_origin(buttons), 0);
}

// Looks for the overlay itself rather than at busy, so it is still false in the second between
// on_enter and show_phase_up.
bool BuildingLayer::shows_phase_up() const {
    for (const Ref<Node>& node : children()) {
        if (dynamic_cast<UpgradeLayer*>(node.get())) return true;
    }
    return false;
}

// The old building slides left to a quarter of the screen's width beyond the edge, -160 on a
// screen 640 wide, and fades. With the first second's wait, the 6 here and the 5 of the
// celebration, the whole phase-up takes 12 seconds.
void BuildingLayer::show_phase_up() {
    if (building_) {
        building_->run(act::sequence({act::move_to(0.5f, {-(W() / 2 * 0.5f), building_->y()}), act::fade_out(0.1f)}));
    }
    overlay_ = add(UpgradeLayer::create_with_index(1), 10);
    after(6, "construction", [this] { on_construction_finish(); });
}

void BuildingLayer::on_construction_finish() {
    if (auto* site = dynamic_cast<UpgradeLayer*>(overlay_.get())) site->closeLayer();
    if (building_) {
        // Phases 1 and 2 have their own picture here; any other number takes the third. It is
        // added as a child at the building's lower left corner, so it follows the building's place
        // and scale.
        const int shown = phase == 1 || phase == 2 ? phase : 3;
        building_->add_anchored(Sprite::create(fmt::format("res/pic/taskScene/task_building_{}.png", shown)), {0, 0},
                                {0, 0});
    }
    overlay_ = add(UpgradeLayer::create_with_index(2), 11);
    after(5, "celebration", [this] { on_phaseup_finish(); });
}

// Ends the phase-up: busy is lifted so that taps count again, and the notification goes out last,
// when the layer is back in its usual state. If the interior opens by itself, its reply stops the
// shaking started here.
void BuildingLayer::on_phaseup_finish() {
    if (overlay_) overlay_->remove();
    busy = false;
    if (opens_by_itself()) show_building();
    start_shaking(1);
    post(notify::kPhaseUpFinished);
}

}  // namespace vardel
