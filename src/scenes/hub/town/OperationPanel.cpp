/*
 * Shows a pop-up list of five promotions and turns a tap on a row into a notification. One table
 * pairs the picture of a row with what it posts, and the row index links the two: the list's
 * builder reads the picture by it, and the tap handler the notification. The panel lives in the
 * running scene's tree and holds its children weakly; scrolling is held within the list's limits
 * by a callback, and the back key leads to the same closing path as close().
 */
#include "scenes/hub/town/OperationPanel.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace vardel {
namespace {

struct Row {
    const char* picture;
    const char* notification;
};

// The order here is the order on screen, and the tap handler posts by the same index, so picture
// and notification must stay in one entry.
constexpr Row kRows[] = {
    {"pic/panel/operation/operation_purchase.png", notify::kNeedShowPurchasepanel},
    {"pic/panel/operation/operation_purchase_achievement.png", notify::kNeedShowRecharte},
    {"pic/panel/operation/operation_energy_largess.png", notify::kNeedShowEnergyGarless},
    {"pic/panel/operation/operation_signin7.png", notify::kNeedShowSignin7},
    {"pic/panel/operation/operation_gashapon.png", notify::kNeedShowGashapon},
};
// Must equal the number of entries in kRows: the bounds checks below trust it, and a larger number
// would read past the end.
constexpr int kRowCount = 5;
constexpr Size kRowSize{500, 200};
// Five rows of 200 make 1000, so 360 of the list lies outside the window and has to be scrolled
// to.
constexpr Size kListSize{500, 640};

}  // namespace

Ref<OperationPanel> OperationPanel::create() {
    return make<OperationPanel>();
}

// Without a running scene nothing is created.
void OperationPanel::show() {
    if (Scene* running = stage().running_scene()) running->add(create());
}

OperationPanel::OperationPanel() {
    const auto* display = DisplayManager::Inst();
    add_at(Sprite::create("res/pic/mask.png"), display->center());
    auto content = Layer::create();
    content_layer_ = add(content);
    background_ = content->add_at(Sprite::create("res/pic/panel/operation/operation_bg.png"), display->center());
    set_panel(background_);
    content->add_at(Sprite::create("res/pic/txt_close.png"), {display->halfW(), 0.14f * display->H()});

    TableSource source{
        .count = [] { return kRowCount; },
        .cell_size = [](int) { return kRowSize; },
        .build =
            [](Node& cell, int index) {
                if (index < 0 || index >= kRowCount) return;
                // The middle of a 500 by 200 row. The tag lets row_touched() find the picture
                // again.
                cell.add_at(Sprite::create(kRows[index].picture), {250, 100}, 0, kCellPictureTag);
            },
    };
    auto table = TableView::create(kListSize, Direction::Vertical, std::move(source));
    // The table is placed by its lower left corner: on a screen of 1000 by 1600 that is (500, 790)
    // less (250, 320), or (250, 470).
    table->set_position(Vec2(display->halfW(), display->halfH() - 10) -
                        Vec2(kListSize.width / 2, kListSize.height / 2));
    table->on_tap = [this](int index) { row_touched(index); };
    table->on_scroll = [this] { hold_within_limits(); };
    table_ = add(table);
    // Comes last, when the source and both callbacks are in place.
    table->reload();
}

// The bounce is decoration: if the cell or its picture is not there it is left out, and the
// notification still goes out. It is posted at once, not after the 0.28 seconds of bouncing.
void OperationPanel::row_touched(int index) {
    TableView* table = table_;
    if (Node* cell = table->cell(index)) {
        if (Node* picture = cell->child(kCellPictureTag)) {
            picture->run(act::sequence({act::scale_to(0.08f, 0.9f), act::scale_to(0.06f, 1.1f),
                                        act::scale_to(0.08f, 0.95f), act::scale_to(0.06f, 1)}));
        }
    }
    if (index >= 0 && index < kRowCount) post(kRows[index].notification);
}

void OperationPanel::hold_within_limits() {
    TableView* table = table_;
    // Three rows need 600 of the 640 and fit, so there is nothing to hold.
    if (table->count() <= 3) return;
    const Vec2 offset = table->offset();
    const float y = std::clamp(offset.y, table->min_offset().y, table->max_offset().y);
    if (y != offset.y) table->set_offset({offset.x, y});
}

// Posts what a tap on the first row posts, without the bounce; the four methods below match the
// second to fifth rows.
void OperationPanel::on_purchase() {
    post(notify::kNeedShowPurchasepanel);
}

void OperationPanel::on_purchase_achievement() {
    post(notify::kNeedShowRecharte);
}

void OperationPanel::on_energy_largess() {
    post(notify::kNeedShowEnergyGarless);
}

void OperationPanel::on_signin7() {
    post(notify::kNeedShowSignin7);
}

void OperationPanel::on_gashapon() {
    post(notify::kNeedShowGashapon);
}

void OperationPanel::on_back() {
    const bool acts = back_key.press("OperationPanel");
    if (acts) close();
}

// remove() stands last, since the scene's reference may be the one that keeps the panel alive.
void OperationPanel::close() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    remove();
}

}  // namespace vardel
