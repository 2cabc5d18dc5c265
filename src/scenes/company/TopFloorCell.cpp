/*
 * Draws the roof with a phase's star progress and reward packs, and claims a pack when it is
 * touched. update_boxes() works out the state of each pack from the coffers and the player's
 * stars, and touch_at() uses that result to decide whether to send request 205. The reply,
 * observed while the cell is on stage, shows the reward, redraws the packs and notifies the rest
 * of the program.
 */
#include "scenes/company/TopFloorCell.h"

#include <fmt/core.h>

#include "core/Notifications.h"
#include "data/CoffersComp.h"
#include "data/DataManager.h"
#include "data/PlayerComp.h"
#include "data/Records.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "ui/common/Loading2.h"
#include "ui/common/RewardPanel.h"

namespace vardel {
namespace {

constexpr auto kProgress = "pic/building/progress/";

std::string progress_picture(const std::string& name) {
    return kProgress + name;
}

// One cycle lasts 0.6 + 0.5 + 0.6 + 0.3 = 2 seconds. Each call makes a new action, so a light and
// its spot can each run one.
Action blink_forever() {
    return act::forever(act::sequence({act::fade_out(0.6f), act::delay(0.5f), act::fade_in(0.6f), act::delay(0.3f)}));
}

}  // namespace

Ref<TopFloorCell> TopFloorCell::create(int phase, int) {
    return make<TopFloorCell>(phase);
}

TopFloorCell::TopFloorCell(int phase_) : phase(phase_) {
    set_size({558, 197});
    set_touch_enabled(true);
    set_swallows_touches(false);
    // Phases 1 and 2 have their own roof picture; every other phase uses picture 3.
    const int roof = phase == 1 || phase == 2 ? phase : 3;
    roof_sprite = add_at(Sprite::create(fmt::format("pic/building/roof_{}.png", roof)), {279, 98.5f});
    auto* frame = add_at(Sprite::create(progress_picture("progress_bar_1.png")), {275, 0});
    auto bar = ProgressBar::create(progress_picture("progress_bar_2.png"), ProgressBar::From::Left);
    bar->set_percent(100);
    progress_timer = frame->add_anchored(bar, {0, 0.5f}, {0, frame->height() / 2});
    box_bar = frame->add_at(Sprite::create(progress_picture("progress_bar_3.png")), frame->middle());
    // Comes last because it needs both progress_timer and box_bar and returns at once if either is
    // missing.
    update_boxes();
}

void TopFloorCell::on_enter() {
    Node::on_enter();
    observe(reply_name(205), [this](const Value& result) { nc_take_company_reward_205(result); });
}

bool TopFloorCell::on_touch_began(const Touch& touch) {
    // The claim happens as the finger goes down, because returning false gives up the rest of the
    // touch.
    touch_at(touch.location);
    return false;
}

void TopFloorCell::on_exit() {
    stop_observing();
    Node::on_exit();
}

// Percentage of the last goal's stars, not capped: 45 stars against a last goal of 30 give 150.
// Missing goals or a last goal of 0 give 0, which also avoids dividing by zero.
float TopFloorCell::progress() const {
    const Value goals = DataManager::Inst()->getCoffers()->phase_goals(phase);
    if (goals.empty()) return 0;
    const int last = CoffersComp::goal_stars(goals[goals.size() - 1]);
    if (last <= 0) return 0;
    return static_cast<float>(DataManager::Inst()->getPlayer()->ratings(phase)) / static_cast<float>(last) * 100;
}

void TopFloorCell::update_boxes() {
    if (!box_bar || !progress_timer) return;
    // Both lists are emptied before the early return below, so a phase without goals leaves
    // nothing for touch_at() to hit.
    Boxes.clear();
    claimable.clear();
    box_bar->remove_children();
    const CoffersComp& coffers = *DataManager::Inst()->getCoffers();
    const Value goals = coffers.phase_goals(phase);
    const float w = box_bar->width(), h = box_bar->height();
    // A phase without goals, or whose last goal is 0, shows an empty bar and no packs.
    const int last = goals.empty() ? 0 : CoffersComp::goal_stars(goals[goals.size() - 1]);
    if (last <= 0) {
        progress_timer->set_percent(0);
        return;
    }
    const float percent = progress();
    progress_timer->set_percent(std::min(percent, 100.f));
    progress_timer->add_at(Sprite::create(progress_picture("star.png")), {percent * w / 100, h * 0.5f});
    const int stars = DataManager::Inst()->getPlayer()->ratings(phase);
    for (int i = 0; i < goals.size(); ++i) {
        const Value& goal = goals[i];
        const int needed = CoffersComp::goal_stars(goal);
        // Packs stand in proportion to the last goal: with goals of 10, 20 and 40 stars they sit
        // at a quarter, half and the full width of the bar.
        const Vec2 at{static_cast<float>(needed) / static_cast<float>(last) * w, 5 + h * 0.5f};
        std::string pack = progress_picture(fmt::format("pack_{}.png", i));
        bool may_claim = false;
        // A pack is in one of three states: reached and taken, reached and waiting, or not yet
        // reached. Only the waiting one blinks and may be claimed.
        if (stars >= needed && coffers.is_taken(goal)) {
            pack = progress_picture(fmt::format("pack_{}_taken.png", i));
        } else if (stars >= needed) {
            auto* light =
                box_bar->add_at(Sprite::create(progress_picture(fmt::format("available_light_{}.png", i))), at);
            light
                ->add_at(Sprite::create(progress_picture(fmt::format("available_spot_{}.png", i))),
                         light->at(0.5f, 0.7f))
                ->run(blink_forever());
            light->run(blink_forever());
            may_claim = true;
        }
        // The tag is the goal's index, which touch_at() uses to find the reward to claim.
        auto* box = box_bar->add_at(Sprite::create(pack), at, {}, i);
        auto* plate = box->add(Sprite::create("pic/building/reward_plate.png"));
        plate->set_position({plate->width() * 0.5f - 10, 22});
        // Anchored at its right edge, so a longer number grows to the left and the icon placed 10
        // units to the right stays clear of it.
        auto* label = plate->add_anchored(Label::create(std::to_string(records::reply_int(goal["reward_value"])),
                                                        company::ui_font(18), {127, 76, 76}),
                                          {1, 0.5f}, {plate->width() * 0.6f, plate->height() * 0.5f - 1});
        const std::string type = records::reply_text(goal["reward_type"]);
        if (type == "coin" || type == "diam") {
            plate->add_at(
                Sprite::create(type == "coin" ? "pic/building/reward_coin.png" : "pic/building/reward_diam.png"),
                {label->x() + 10, label->y()});
        }
        // Boxes and claimable are filled together, since touch_at() reads both with the same
        // index.
        Boxes.push_back(box);
        claimable.push_back(may_claim);
    }
}

void TopFloorCell::touch_at(Vec2 stage_point) {
    for (std::size_t i = 0; i < Boxes.size(); ++i) {
        Sprite* box = Boxes[i].get();
        if (!box || !box->contains(stage_point)) continue;
        // The first pack under the point settles the touch; one that cannot be claimed ends the
        // search without a request.
        if (!claimable[i]) return;
        const Value goals = DataManager::Inst()->getCoffers()->phase_goals(phase);
        // The loading display goes up before the request and is taken down by the reply handler.
        Loading2::Inst()->show_loading();
        NetManager::Inst()->take_company_reward_205(CoffersComp::reward_id(goals[box->tag()]));
        return;
    }
}

// The panel needs a scene to stand in and is skipped without one, but the packs are still redrawn.
// Their state is read again from the coffers, not from this reply. The notice goes out last, after
// this cell has been updated.
void TopFloorCell::nc_take_company_reward_205(const Value& result) {
    Loading2::Inst()->remove();
    // The kind is a text and the amount an integer; a value of another type names no kind or no amount.
    if (Scene* running = scene()) {
        RewardPanel::show(running, records::reply_text(result["type"]), records::reply_int(result["num"]));
    }
    update_boxes();
    post(notify::kUpdateBoxStatus);
}

}  // namespace vardel
