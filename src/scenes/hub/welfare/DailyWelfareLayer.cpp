#include "scenes/hub/welfare/DailyWelfareLayer.h"

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/RewardStatus.h"
#include "net/NetManager.h"
#include "scenes/hub/prizes/Prizes.h"
#include "scenes/hub/welfare/WelfareCell.h"

namespace vardel {
namespace {

constexpr Size kRow{470, 110};
constexpr int kRowTag = 1;
constexpr int kStarTag = 40;
/// With this many rows the list stops at its ends.
constexpr int kHeldFrom = 6;

WelfareComp& welfare() {
    return *DataManager::Inst()->getWelfare();
}

}  // namespace

DailyWelfareLayer::DailyWelfareLayer() {
    const DisplayManager& display = *DisplayManager::Inst();
    inner_ = add(Layer::create());
    white_ = inner_->add_at(Sprite::create("res/pic/welfare/white_panel.png"), display.center());
    init_header();
    TableSource source{
        .count = [] { return welfare().itemCount(); },
        .cell_size = [](int) { return kRow; },
        .build = [this](Node& cell, int index) { build_cell(cell, index); },
    };
    auto table = TableView::create({476, 524}, Direction::Vertical, std::move(source));
    table->set_bounces(welfare().itemCount() < kHeldFrom);
    // Its top edge's middle at (W/2, H/2 + 200).
    table_ = add_at(table, {display.halfW() - 238, display.halfH() + 200 - 524});
    table_->reload();
    set_touch_enabled(true);
    set_swallows_touches(false);
}

void DailyWelfareLayer::show() {
    stage().running_scene()->add(create());
}

Rect DailyWelfareLayer::getBoundary() const {
    return white_->stage_bounds();
}

void DailyWelfareLayer::build_cell(Node& cell, int index) {
    const auto item = welfare().fetchWelfareItem(index);
    if (!item) return;
    item->setIdx(index);
    auto row = WelfareCell::create("pic/welfare/welfare_plane.png");
    row->configWithWelfareItem(index, *item, kRow.width, kRow.height);
    cell.add_at(row, {235, 55}, std::nullopt, kRowTag);
}

void DailyWelfareLayer::init_header() {
    Sprite& white = *white_;
    white.add_at(Sprite::create("res/pic/welfare/daily_title.png"), white.at(0.5f, 0.91f));
    const Vec2 bar_at = white.at(0.48f, 0.85f);
    white.add_at(Sprite::create("pic/welfare/welfare_total_bar_1.png"), bar_at);
    total_bar_ = white.add_at(ProgressBar::create("pic/welfare/welfare_total_bar_2.png"), bar_at);
    update_statis_rewards();
    const auto last = welfare().fetchStatisItem(WelfareComp::kMilestones - 1);
    const float fraction = prizes::fraction(welfare().obtainTotalProgress(), last ? last->goal : 0);
    total_bar_->run(act::progress_from_to(1, 0, fraction * 100));
    auto star = Sprite::create("pic/welfare/welfare_star2.png");
    star->run(act::move_to(1, {fraction * total_bar_->width(), total_bar_->height() / 2}));
    total_bar_->add_at(star, {0, total_bar_->height() / 2}, 10, kStarTag);
}

void DailyWelfareLayer::update_statis_rewards() {
    // The header's star stays where it is; the packs and their plates are built again.
    for (const Ref<Node>& child : std::vector(total_bar_->children())) {
        if (child->tag() != kStarTag) child->remove();
    }
    packs_.clear();
    const auto last = welfare().fetchStatisItem(WelfareComp::kMilestones - 1);
    const int full = last ? last->goal : 0;
    const float y = total_bar_->height() / 2 + 5;
    for (int i = 0; i < WelfareComp::kMilestones; ++i) {
        const auto milestone = welfare().fetchStatisItem(i);
        if (!milestone) continue;
        // Not capped: a goal above the last one stands past the bar's end. A last goal of 0 places nothing.
        const float x =
            full > 0 ? static_cast<float>(milestone->goal) / static_cast<float>(full) * total_bar_->width() : 0;
        const std::string open = fmt::format("pic/building/progress/pack_{}.png", i);
        const std::string taken = fmt::format("pic/building/progress/pack_{}_taken.png", i);
        Ref<Sprite> pack;
        if (milestone->status == reward_status::kOpen) {
            pack = Sprite::create(open);
        } else if (milestone->status == reward_status::kTakeable) {
            pack = Sprite::create(open);
            // Both frames are cut to the open pack's picture, so a larger taken picture does not grow the pack.
            const Frame first = pictures().picture(open);
            Animation shine{.frames = {first, corner_piece(pictures().picture(taken), first.size)}, .delay = 0.4f};
            pack->run(act::forever(act::animate(shine)));
        } else {
            pack = Sprite::create(taken);
        }
        pack->user_value =
            Value::dict({{"id", milestone->id}, {"enabled", milestone->status == reward_status::kTakeable}});
        packs_.push_back(total_bar_->add_at(pack, {x, y}, 9));
        total_bar_->add_at(createStatisRewardContent(milestone->type, milestone->num), Vec2{x, y} + Vec2{0, -15}, 11);
        auto* goal =
            total_bar_->add_at(Sprite::create("res/pic/welfare/welfare_goal_plate.png"), Vec2{x, y} + Vec2{0, -45});
        goal->add_at(prizes::label(fmt::format("{}", milestone->goal), 14), goal->middle());
    }
}

Ref<Sprite> DailyWelfareLayer::createStatisRewardContent(const std::string& type, int num) {
    auto plate = Sprite::create("pic/building/reward_plate.png");
    const Vec2 amount_at{plate->width() * 0.6f, plate->height() / 2 - 1};
    plate->add_anchored(prizes::label(fmt::format("{}", num), 18, {127, 76, 76}), anchor::kRight, amount_at);
    const char* icon = nullptr;
    switch (prizes::kind_of(type)) {
        case prizes::Kind::Coin:
            icon = "pic/building/reward_coin.png";
            break;
        case prizes::Kind::Diam:
            icon = "pic/building/reward_diam.png";
            break;
        case prizes::Kind::Piece:
            icon = "pic/building/reward_piece.png";
            break;
        default:
            break;
    }
    // Mend: the icon starts just after the amount; centred there it would hide the amount's last digits.
    if (icon) plate->add_anchored(Sprite::create(icon), anchor::kLeft, amount_at + Vec2{1, 0});
    return plate;
}

void DailyWelfareLayer::on_enter() {
    observe(reply_name(631), &DailyWelfareLayer::nc_take_welfare_item_reward_631);
    observe(reply_name(633), &DailyWelfareLayer::nc_take_welfare_statis_reward_633);
}

void DailyWelfareLayer::on_exit() {
    stop_observing();
    cancel_timers();
}

bool DailyWelfareLayer::on_touch_began(const Touch& touch) {
    for (Sprite* pack : packs_) {
        if (!pack->contains(touch.location)) continue;
        if (pack->user_value["enabled"].as_bool()) {
            prizes::show_wait();
            NetManager::Inst()->take_welfare_total_reward_633(pack->user_value["id"].as_string());
        }
        break;
    }
    return true;
}

void DailyWelfareLayer::nc_take_welfare_statis_reward_633(const Value& id) {
    prizes::end_wait();
    if (const auto milestone = welfare().fetchStatisItemWithId(id.as_string())) showRewardTake(*milestone);
    update_statis_rewards();
    post(notify::kNeedUpdateHongdian);
}

void DailyWelfareLayer::showRewardTake(const WelfareStatisItem& milestone) {
    for (Sprite* pack : packs_) {
        if (pack->user_value["id"].as_string() != milestone.id) continue;
        prizes::fly(milestone.type, milestone.num, total_bar_->to_stage(pack->position()));
        return;
    }
}

void DailyWelfareLayer::nc_take_welfare_item_reward_631(const Value& id) {
    prizes::end_wait();
    const auto item = welfare().fetchWelfareItemWithId(id.as_string());
    // The row is the one whose button carries the id, wherever the new list puts the task.
    for (int index = 0; index < table_->count(); ++index) {
        Node* cell = table_->cell(index);
        auto* row = cell ? cell->child<WelfareCell>(kRowTag) : nullptr;
        if (!row || row->id().as_string() != id.as_string()) continue;
        if (item) row->showRewardAction(*item);
        disappear_cell(*row);
        break;
    }
    post(notify::kNeedUpdateHongdian);
}

void DailyWelfareLayer::disappear_cell(WelfareCell& cell) {
    cell.disappear([this] { disappear_finished(); });
}

void DailyWelfareLayer::disappear_finished() {
    table_->set_bounces(welfare().itemCount() < kHeldFrom);
    table_->reload();
}

}  // namespace vardel
