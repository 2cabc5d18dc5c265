/*
 * Makes two buttons that pass -1 or 1 to one callback, and switches them on and off around a page
 * turn. The owner must call build first, since hold and refresh work on the buttons it makes.
 */
#include "scenes/hub/gacha/PageArrows.h"

#include "scenes/hub/prizes/Prizes.h"

namespace vardel {
namespace {

constexpr const char* kArrow = "res/pic/qingjingScene/gj_jiantou.png";
/// Held arrows keep their picture: only `refresh` greys them.
constexpr ButtonLook kArrowLook{.pressed_scale = 1.02f};
constexpr ButtonLook kMirroredArrowLook{.pressed_scale = 1.02f, .mirrored = true};

// Each round ends where it began, so the arrow does not drift.
Action sway(float by) {
    return act::forever(act::sequence({act::move_by(0.5f, {by, 0}), act::move_by(0.8f, {-by, 0})}));
}

}  // namespace

void PageArrows::build(Node& panel, Turn on_turn) {
    auto left = PictureButton::create(
        kArrow, [on_turn] { on_turn(-1); }, TapSound::None, kMirroredArrowLook);
    auto right = PictureButton::create(
        kArrow, [on_turn] { on_turn(1); }, TapSound::None, kArrowLook);
    left->set_position(panel.at(0.3f, 0.61f));
    right->set_position(panel.at(0.7f, 0.61f));
    left->run(sway(-15));
    right->run(sway(15));
    left_ = left;
    right_ = right;
    prizes::menu_on(panel, {left, right}, 20);
}

void PageArrows::hold() {
    left_->set_enabled(false);
    right_->set_enabled(false);
}

void PageArrows::refresh(int page, int count) {
    right_->set_enabled(true);
    prizes::set_grey(*right_, page >= count - 1);
    // On page 0 of 1 the first page is also the last: the left arrow is open and not grey, while
    // the right one is grey.
    const bool open = page >= count - 1 || page > 0;
    left_->set_enabled(open);
    prizes::set_grey(*left_, !open);
}

}  // namespace vardel
