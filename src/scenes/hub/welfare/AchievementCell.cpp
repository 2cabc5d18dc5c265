/*
 * Fills one achievement row, sends the claim for its reward and plays the star's run along the
 * bar. The status decides the look: takeable and taken rows get a full bar, others their progress.
 * When goStar() animates a row, the new state is applied only after the star has arrived.
 */
#include "scenes/hub/welfare/AchievementCell.h"

#include "data/Components.h"
#include "data/DataManager.h"
#include "data/RewardStatus.h"
#include "net/NetManager.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

void AchievementCell::configWithAchievementItem(int, const AchievementItem& item, float width, float height) {
    lay_out({.text = item.getDesc(),
             .plate_type = "diam",
             .num = item.getNum(),
             .amount_size = item.getNum() < 1000 ? 20.0f : 18.0f,
             .id = item.getId()},
            width, height, [this] { on_btn_take(); });
    switch (item.getStatus()) {
        case reward_status::kTakeable:
            set_bar(1);
            arm_takeable();
            break;
        case reward_status::kTaken:
            set_bar(1);
            mark_taken(true);
            break;
        default: {
            const int accumulated = DataManager::Inst()->getAchievement()->fetchItemAccumulate(item.getId());
            show_progress(accumulated, item.getGoal(), 23);
            set_bar(prizes::share(accumulated, item.getGoal()));
        }
    }
}

void AchievementCell::on_btn_take() {
    prizes::show_wait();
    NetManager::Inst()->take_achievement_reward_641(id().as_int());
}

// If the plate has no place in the world, no reward flies.
void AchievementCell::showRewardAction(const std::string& type, int num) {
    Vec2 from;
    if (plate_in_world(from)) prizes::fly(type, num, from);
}

void AchievementCell::goStar(int, int progress, int goal, int status) {
    const float fraction = prizes::share(progress, goal);
    bar()->run(act::progress_from_to(fraction, 0, fraction * 100));
    set_bar(0);
    star()->run(act::sequence({act::move_to(fraction, {fraction * bar()->width(), bar()->height() / 2}),
                               act::call([this, status] { moveFinish(status); })}));
}

// Any other status leaves the row as it is.
void AchievementCell::moveFinish(int status) {
    if (status == reward_status::kTakeable) arm_takeable();
    if (status == reward_status::kTaken) mark_taken(false);
}

}  // namespace vardel
