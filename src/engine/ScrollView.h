// A window on larger content that the finger or the wheel moves.
#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

enum class Direction { Horizontal, Vertical, Both };

/// Placed by its lower left corner; its size is the window's. The content goes into container(), and the offset is
/// that container's position. It claims the touches that begin in the window, and does not swallow them unless told.
class ScrollView : public Layer {
public:
    static Ref<ScrollView> create(Size view, Direction direction, Ref<Node> container = {}) {
        return make<ScrollView>(view, direction, std::move(container));
    }
    ScrollView(Size view, Direction direction, Ref<Node> container = {});

    Node* container() const { return container_; }
    Direction direction() const { return direction_; }
    Size content_size() const { return container_->size(); }
    void set_content_size(Size size) { container_->set_size(size); }
    Vec2 offset() const { return container_->position(); }
    /// May be called inside on_scroll, which it then does not call again.
    void set_offset(Vec2 offset);
    void glide_to(Vec2 offset, float seconds = 0.15f);
    void stop_scrolling();
    /// View size minus content size, and zero. Content smaller than the window rests at its top left.
    Vec2 min_offset() const;
    Vec2 max_offset() const { return {}; }
    Vec2 clamped(Vec2 offset) const;
    /// Whether the content can be pulled past its ends and springs back. True at first.
    void set_bounces(bool bounces) { bounces_ = bounces; }
    void set_clips(bool clips) { clips_ = clips; }
    bool is_dragging() const { return dragging_; }
    /// The current or last touch travelled far enough to be a drag rather than a tap.
    bool has_touch_moved() const { return moved_; }
    /// Whether the touch has travelled that far along the scroll direction.
    bool is_drag(const Touch& touch) const;

    std::function<void()> on_scroll;

    std::optional<Rect> clip() const override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_touch_cancelled(const Touch& touch) override;
    bool on_wheel(Vec2 stage_point, float notches_up) override;

protected:
    /// After every change of the offset, and after on_scroll.
    virtual void did_scroll() {}

private:
    Vec2 along_direction(Vec2 vector) const;
    void measure_speed(float dt);
    void coast(float dt);
    void settle();

    Node* container_;
    Direction direction_;
    Vec2 velocity_;
    Vec2 travelled_;
    bool bounces_ = true;
    bool clips_ = true;
    bool dragging_ = false;
    bool moved_ = false;
    bool notifying_ = false;
};

}  // namespace engine
