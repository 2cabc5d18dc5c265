/*
 * Supplies the shared sign-in grid with the holiday calendar's look, days and claim request.
 * Unlike a calendar keyed by cell number, it looks up each cell's id in the template, so ids need
 * not run from 1 to 7. Claims go out as request 341, and the reply swaps the cell's marker through
 * the grid.
 */
#include "scenes/hub/signin/TempSignin.h"

#include "core/Notifications.h"
#include "data/DataManager.h"
#include "data/Records.h"
#include "net/NetManager.h"

namespace vardel {
namespace {

// With dated set, the grid also marks later and expired days. The grid holds this style by
// reference, so it has to outlast the panels.
const SigninGrid::Style kHolidayCalendar{
    .name = "TempSignin",
    .mask = false,
    .frame = "pic/panel/temp_signin/tempsignin_bg.png",
    .title = "pic/panel/temp_signin/tempsignin_text.png",
    .cell = "pic/panel/temp_signin/tempsignin_icon_plate.png",
    .model = "pic/panel/temp_signin/tempsignin_shower.png",
    .model_at = {0.77f, 0.41f},
    .model_glow = nullptr,
    .cells = {{0.16f, 0.7f},
              {0.42f, 0.7f},
              {0.16f, 0.525f},
              {0.42f, 0.525f},
              {0.16f, 0.36f},
              {0.42f, 0.36f},
              {0.29f, 0.195f}},
    .dated = true,
    .claim_cid = 341,
};

}  // namespace

Ref<TempSignin> TempSignin::create() {
    auto panel = make<TempSignin>();
    // Needs the finished object, since filling the cells calls this class's days() and state_of().
    panel->config_siginInfo();
    return panel;
}

void TempSignin::show(Node* parent) {
    parent->add(create());
}

TempSignin::TempSignin() : SigninGrid(kHolidayCalendar) {}

Value TempSignin::days() const {
    return DataManager::Inst()->getTempSigninTemplate();
}

int TempSignin::state_of(const std::string& key) const {
    const DataManager& store = *DataManager::Inst();
    return store.fetch_tempsignin_state(store.getTempSigninUserdata(), key);
}

std::string TempSignin::key_of_cell(int cell) const {
    const Value all = days();
    // A short template leaves its last cells without a day.
    if (!all.is_array() || cell < 1 || cell > all.size()) return {};
    // Cells count from 1 and the array from 0, so cell 3 takes the id at index 2.
    return records::reply_text(all[cell - 1]["id"]);
}

void TempSignin::claim(const std::string& key) {
    NetManager::Inst()->perform_temp_signin_341(key);
}

void TempSignin::signin_callback_341() {
    prizes::end_wait();
    post(notify::kUpdateNewsStatus);
    // The toast appears only if a marker was really swapped, while the wait ends on any reply.
    if (mark_claimed()) prizes::toast("領取成功");
}

}  // namespace vardel
