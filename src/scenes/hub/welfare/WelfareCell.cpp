#include "scenes/hub/welfare/WelfareCell.h"

#include "data/RewardStatus.h"
#include "net/NetManager.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

void WelfareCell::configWithWelfareItem(int index, const WelfareItem& item, float width, float height) {
    lay_out({.text = item.name, .plate_type = item.type, .num = item.num, .id = item.id}, width, height,
            [this] { on_btn_take(); });
    show_progress(item.progress, item.goal, 30);
    if (item.status == reward_status::kTaken) add_at(Sprite::create("pic/welfare/welfare_mask.png"), middle());
    goStar(index, item.progress, item.goal, item.status);
}

void WelfareCell::goStar(int, int progress, int goal, int status) {
    // Past the goal the bar is full and the star stays at its end.
    set_bar(prizes::fraction(progress, goal));
    star()->run(act::call([this, status] { moveFinish(status); }));
}

void WelfareCell::moveFinish(int status) {
    if (status == reward_status::kTakeable) arm_takeable();
    if (status == reward_status::kTaken) mark_taken(false);
}

void WelfareCell::on_btn_take() {
    prizes::show_wait();
    NetManager::Inst()->take_welfare_item_reward_631(id().as_string());
}

void WelfareCell::showRewardAction(const WelfareItem& item) {
    Vec2 from;
    if (plate_in_world(from)) prizes::fly(item.type, item.num, from);
}

}  // namespace vardel
