/*
 * Supplies the shared sign-in grid with the look, days, states and claim request of the clothes
 * calendar. The grid draws the cells and handles the taps, and calls back here through the virtual
 * methods. A claim goes out as request 303, and its reply comes back through on_claimed() to mark
 * the cell and record the garment.
 */
#include "scenes/hub/signin/Signin7Panel.h"

#include "core/AppUtil.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "net/NetManager.h"

namespace vardel {
namespace {

// The grid keeps a reference to this style, so it must outlive every panel; a constant at
// namespace scope does.
const SigninGrid::Style kClothesCalendar{
    .name = "Signin7Panel",
    .mask = true,
    .frame = "pic/panel/signin7/signin7_panel.png",
    .title = "pic/panel/signin7/text_reward.png",
    .cell = "pic/panel/signin7/icon_bg.png",
    .model = "pic/panel/signin7/si_model.png",
    .model_at = {0.72f, 0.46f},
    .model_glow = "pic/panel/signin7/model_bg.png",
    .cells = {{0.25f, 0.625f},
              {0.47f, 0.625f},
              {0.25f, 0.485f},
              {0.47f, 0.485f},
              {0.25f, 0.345f},
              {0.47f, 0.345f},
              {0.36f, 0.195f}},
    .dated = false,
    .claim_cid = 303,
};

SigninComp& calendar() {
    return *DataManager::Inst()->getSignin();
}

}  // namespace

// The cells are filled after construction because config_siginInfo() calls days() and state_of(),
// which the base constructor cannot reach in this class.
Ref<Signin7Panel> Signin7Panel::create() {
    auto panel = make<Signin7Panel>();
    panel->config_siginInfo();
    return panel;
}

void Signin7Panel::show(Node* parent) {
    parent->add(create());
}

Signin7Panel::Signin7Panel() : SigninGrid(kClothesCalendar) {}

Value Signin7Panel::days() const {
    return calendar().signin7_template();
}

int Signin7Panel::state_of(const std::string& key) const {
    return calendar().fetch_signin7_state(key);
}

void Signin7Panel::claim(const std::string& key) {
    NetManager::Inst()->perform_signin7_303(key);
}

// Runs on reply 303. The wait ends and the notifications go out even when no marker was swapped;
// the garment and the toast need the swap.
void Signin7Panel::signin_callback_313() {
    prizes::end_wait();
    post(notify::kUpdateNewsStatus);
    post(notify::kUpdataMoney);
    if (!mark_claimed()) return;
    const std::string claimed = std::to_string(claimed_cell());
    for (const Value& day : days().items()) {
        // A cell is claimed by its number, so a day's id must be that number as text: cell 3
        // matches id "3".
        if (records::reply_text(day["id"]) == claimed) reward_ = AppUtil::table_int(day["uri"]);
    }
    prizes::remember_new_clothes(reward_);
    prizes::toast("領取成功");
}

void Signin7Panel::on_exit() {
    SigninGrid::on_exit();
    post(notify::kWhenSignin7Exit);
}

}  // namespace vardel
