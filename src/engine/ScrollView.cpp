/*
 * Moves a container inside a window by finger, wheel or timed glide. A touch stops any motion,
 * drags the content and measures its speed each frame; its end hands that speed to coast(), which
 * slows down and lets settle() glide back anything past the limits. Every move goes through
 * set_offset(), which notifies the listeners. Coasting and gliding are timers of this owner, and
 * stop_scrolling() ends both.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragDistance = 12;
constexpr float kWheelStep = 90;
/// How much of the finger's way the content follows once it is past an end.
constexpr float kOverpull = 0.4f;
/// What is left of the speed after a second of coasting, inside the limits and past them.
constexpr float kCoastDecay = 0.04f, kOverrunDecay = 1e-16f;
constexpr float kRestSpeed = 40;
constexpr std::string_view kGlide = "glide";

}  // namespace

ScrollView::ScrollView(Size view, Direction direction, Ref<Node> container) : direction_(direction) {
    set_size(view);
    set_touch_enabled(true);
    set_swallows_touches(false);
    container_ = add_anchored(container ? container : Node::create(), anchor::kBottomLeft, {});
}

void ScrollView::set_offset(Vec2 offset) {
    // Without bouncing, this is what holds drags, glides and coasting within the limits.
    container_->set_position(bounces_ ? offset : clamped(offset));
    // A listener may correct the offset from inside on_scroll: the container moves, but the nested
    // call returns here instead of recursing.
    if (notifying_) return;
    notifying_ = true;
    if (on_scroll) on_scroll();
    did_scroll();
    notifying_ = false;
}

void ScrollView::glide_to(Vec2 target, float seconds) {
    // Needed before every(), which ignores a name that is still pending and would keep the old
    // glide.
    stop_scrolling();
    every(0, kGlide, [this, target, seconds, from = offset(), elapsed = 0.f](float dt) mutable {
        elapsed += dt;
        const float left = elapsed < seconds ? 1 - elapsed / seconds : 0;
        // Cancelled before the last set_offset(), so that a glide started by a listener there is
        // not cancelled with this one.
        if (left == 0) cancel(kGlide);
        // Squaring slows the arrival: halfway in time a quarter of the way is left, so a glide
        // from 0 to 100 stands at 75. A duration of 0 lands on the first frame.
        set_offset(target + (from - target) * (left * left));
    });
}

void ScrollView::stop_scrolling() {
    cancel(kGlide);
    cancel(&ScrollView::coast);
    velocity_ = {};
}

Vec2 ScrollView::min_offset() const {
    return {width() - content_size().width, height() - content_size().height};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 least = min_offset();
    // The order of min and max decides where content smaller than the window rests. With a window
    // of 300 and content of 200 the least offset is 100: x ends at 0, the left edge, and y at 100,
    // the top.
    if (direction_ != Direction::Vertical) offset.x = std::min(std::max(offset.x, least.x), 0.f);
    if (direction_ != Direction::Horizontal) offset.y = std::max(std::min(offset.y, 0.f), least.y);
    return offset;
}

Vec2 ScrollView::along_direction(Vec2 vector) const {
    return {direction_ == Direction::Vertical ? 0 : vector.x, direction_ == Direction::Horizontal ? 0 : vector.y};
}

bool ScrollView::is_drag(const Touch& touch) const {
    return along_direction(to_local(touch.location) - to_local(touch.start)).length() >= kDragDistance;
}

std::optional<Rect> ScrollView::clip() const {
    return clips_ ? std::optional(stage_bounds()) : std::nullopt;
}

bool ScrollView::on_touch_began(const Touch& touch) {
    if (!contains(touch.location)) return false;
    stop_scrolling();
    dragging_ = true;
    moved_ = false;
    travelled_ = {};
    every(0, &ScrollView::measure_speed);
    return true;
}

void ScrollView::on_touch_moved(const Touch& touch) {
    if (!moved_ && !is_drag(touch)) return;
    // The first step counts from where the touch began, so the distance spent on recognising the
    // drag is not lost.
    const Vec2 from = std::exchange(moved_, true) ? touch.previous : touch.start;
    const Vec2 step = along_direction(to_local(touch.location) - to_local(from));
    travelled_ = travelled_ + step;
    const Vec2 rest = clamped(offset());
    // Undoes the resistance, adds the finger's step and applies the resistance anew. With the
    // limit at 0, an offset of 20 stands for 50 of finger travel; a step of 10 makes 60, shown as
    // 24.
    const Vec2 unresisted = rest + (offset() - rest) * (1 / kOverpull) + step;
    const Vec2 inside = clamped(unresisted);
    set_offset(inside + (unresisted - inside) * kOverpull);
}

void ScrollView::measure_speed(float dt) {
    // Averages the new speed with the old one, so a finger held still halves it each frame and
    // releases without a fling. A dt of 0 leaves the travel for the next frame.
    if (dt > 0) velocity_ = (velocity_ + std::exchange(travelled_, {}) * (1 / dt)) * 0.5f;
}

void ScrollView::on_touch_ended(const Touch&) {
    dragging_ = false;
    cancel(&ScrollView::measure_speed);
    // A plain tap comes here too: with no speed, coast() settles at once, which brings back
    // content caught past its limits.
    every(0, &ScrollView::coast);
}

void ScrollView::on_touch_cancelled(const Touch& touch) {
    velocity_ = {};
    // The qualified call bypasses an override, so a subclass's own handling of a finished touch
    // does not run for a cancelled one.
    ScrollView::on_touch_ended(touch);
}

void ScrollView::coast(float dt) {
    // Raising to the power dt makes the decay independent of the frame rate. Past a limit, a frame
    // of 1/60 s leaves about 54% of the speed.
    velocity_ = velocity_ * std::pow(clamped(offset()) == offset() ? kCoastDecay : kOverrunDecay, dt);
    if (velocity_.length() < kRestSpeed) return settle();
    const Vec2 before = offset();
    set_offset(before + velocity_ * dt);
    // No movement means the offset was held at an end, so there is nothing left to coast.
    if (offset() == before) settle();
}

void ScrollView::settle() {
    stop_scrolling();
    if (const Vec2 rest = clamped(offset()); rest != offset()) glide_to(rest);
}

bool ScrollView::on_wheel(Vec2 stage_point, float notches_up) {
    if (!contains(stage_point) || dragging_) return false;
    stop_scrolling();
    // A notch up lowers y, which moves the content down and shows what lies nearer its top; in a
    // horizontal view it moves the content right. The clamp below keeps the wheel from pulling
    // past an end even when bouncing is on.
    const Vec2 way = direction_ == Direction::Horizontal ? Vec2{1, 0} : Vec2{0, -1};
    set_offset(clamped(offset() + way * (notches_up * kWheelStep)));
    return true;
}

}  // namespace engine
