// The element of the scene tree, and the plain containers: scenes and layers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Graphics;
class Scene;

/// The finger, in stage points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    Vec2 delta() const { return location - previous; }
};

constexpr int kNoTag = -1;

/// A parent owns its children, which sit relative to its lower left corner. A subclass builds itself in its
/// constructor and is made with make<T>(). Timers and actions run only while the node is on the stage.
class Node : public Object {
public:
    static Ref<Node> create() { return make<Node>(); }
    Node();
    ~Node() override;

    // The tree. Equal depths draw in order of adding; negative depths draw behind the parent.

    /// Returns the child, which leaves any parent that it had. Without a depth or tag it keeps its own.
    template <class T>
    T* add(const Ref<T>& child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        adopt(child.get(), z, tag);
        return child.get();
    }
    template <class T>
    T* add(T* child, std::optional<int> z = {}, std::optional<int> tag = {}) {
        return add(Ref<T>(child), z, tag);
    }
    template <class T>
    T* add_at(const Ref<T>& child, Vec2 position, std::optional<int> z = {}, std::optional<int> tag = {}) {
        child->set_position(position);
        return add(child, z, tag);
    }
    template <class T>
    T* add_anchored(const Ref<T>& child, Vec2 anchor, Vec2 position, std::optional<int> z = {},
                    std::optional<int> tag = {}) {
        child->set_anchor(anchor);
        return add_at(child, position, z, tag);
    }
    /// Leaves the parent, and stops the actions and timers of the node and its descendants.
    void remove();
    /// Leaves the parent; actions and timers go on when the node is added again.
    void detach();
    /// Removes the first child with this tag, if there is one.
    void remove_child(int tag);
    void remove_children();

    Node* parent() const { return parent_; }
    /// The scene at the root of this node's tree, or null.
    Scene* scene();
    /// In drawing order. Copy the list before a loop that adds or removes.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child with this tag; null when there is none or it is not a T.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(find_child(tag));
    }
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    int z() const { return z_; }
    /// Moves the node in front of its siblings of that depth.
    void set_z(int z);
    int tag() const { return tag_; }
    void set_tag(int tag) { tag_ = tag; }
    /// Whatever the game wants to keep with the node.
    Value user_value;

    // Geometry.

    Vec2 position() const { return position_; }
    void set_position(Vec2 position) { position_ = position; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void set_x(float x) { position_.x = x; }
    void set_y(float y) { position_.y = y; }
    /// The point that is placed, scaled and rotated about, in fractions of the size.
    Vec2 anchor() const { return anchor_; }
    void set_anchor(Vec2 anchor) { anchor_ = anchor; }
    /// When true, as for layers and menus, the position is that of the lower left corner.
    void set_ignores_anchor(bool ignores) { ignores_anchor_ = ignores; }
    /// Before scaling.
    Size size() const { return size_; }
    virtual void set_size(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The point at these fractions of the node's own size, for placing children.
    Vec2 at(float fx, float fy) const { return size_.at(fx, fy); }
    Vec2 middle() const { return at(0.5f, 0.5f); }
    float scale() const { return scale_.x; }
    float scale_x() const { return scale_.x; }
    float scale_y() const { return scale_.y; }
    void set_scale(float scale) { scale_ = {scale, scale}; }
    void set_scale(float x, float y) { scale_ = {x, y}; }
    void set_scale_x(float x) { scale_.x = x; }
    void set_scale_y(float y) { scale_.y = y; }
    /// Degrees clockwise.
    float rotation() const { return rotation_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the vertical axis.
    void set_turn(float degrees) { turn_ = degrees; }

    Transform to_parent() const;
    Transform to_stage() const;
    Vec2 to_stage(Vec2 local) const { return to_stage().apply(local); }
    Vec2 to_local(Vec2 stage_point) const { return to_stage().inverse().apply(stage_point); }
    /// The node's box in its parent's points, and in stage points.
    Rect bounds() const { return to_parent().bounds({{}, size_}); }
    Rect stage_bounds() const { return to_stage().bounds({{}, size_}); }
    bool contains(Vec2 stage_point) const { return Rect({}, size_).contains(to_local(stage_point)); }

    // Look. Tint and opacity do not reach children, except in menus and buttons.

    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    /// On the stage and hidden neither itself nor by an ancestor.
    bool is_shown() const;
    Color color() const { return {color_.r, color_.g, color_.b}; }
    /// Leaves the opacity alone.
    virtual void set_color(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    int opacity() const { return color_.a; }
    virtual void set_opacity(int opacity);

    // Actions.

    void run(Action action, int tag = kNoTag);
    void stop_action(int tag);
    void stop_actions();
    bool has_action(int tag) const;
    bool has_actions() const;
    /// Holds this node's own actions and timers.
    void set_paused(bool paused) { paused_ = paused; }

    // The stage. A parent's enter hook runs before its children's, and its exit hook after theirs.
    // The hooks of Node are empty.

    bool is_on_stage() const final { return on_stage_; }
    bool is_ticking() const final { return on_stage_ && !paused_; }
    virtual void on_enter() {}
    /// The scene is about to be replaced; the next one has not entered yet.
    virtual void on_exit_transition_start() {}
    virtual void on_exit() {}

    // Input. A touch goes to the shown nodes that take touches, front to back, wherever it lands.

    bool is_touch_enabled() const { return touch_enabled_; }
    void set_touch_enabled(bool enabled) { touch_enabled_ = enabled; }
    /// Whether a touch that the node claims is kept from those behind it. True at first.
    virtual bool swallows_touches() const { return swallows_; }
    void set_swallows_touches(bool swallows) { swallows_ = swallows; }
    /// True claims the touch: the node then gets its moves and its end.
    virtual bool on_touch_began(const Touch&) { return true; }
    virtual void on_touch_moved(const Touch&) {}
    virtual void on_touch_ended(const Touch&) {}
    virtual void on_touch_cancelled(const Touch&) {}
    /// A press of the back key goes to the front-most shown node that is armed.
    bool is_back_armed() const { return back_armed_; }
    void set_back_armed(bool armed) { back_armed_ = armed; }
    /// A node that holds the back key keeps every press from the nodes behind it, armed or not yet.
    bool holds_back() const { return holds_back_; }
    void set_holds_back(bool holds) { holds_back_ = holds; }
    virtual void on_back() {}
    /// Every frame, with gravity along the screen's axes in g, while enabled.
    bool is_tilt_enabled() const { return tilt_enabled_; }
    void set_tilt_enabled(bool enabled) { tilt_enabled_ = enabled; }
    virtual void on_tilt(Vec2) {}
    /// The mouse wheel; true when the node took it.
    virtual bool on_wheel(Vec2 /*stage_point*/, float /*notches_up*/) { return false; }

    // Drawing and inspection.

    /// Draws the node and its descendants.
    void render(Graphics& graphics, const Transform& parent_to_stage);
    /// The box, in stage points, outside which the children neither show nor take touches.
    virtual std::optional<Rect> clip() const { return {}; }
    /// The name of the picture that the node shows, and the text, if any.
    virtual std::string shown_picture() const { return {}; }
    virtual std::string shown_text() const { return {}; }

protected:
    /// Draws the node itself.
    virtual void draw(Graphics&, const Transform& /*to_stage*/) {}
    /// Draws the children and the node between them.
    virtual void draw_tree(Graphics& graphics, const Transform& to_stage);
    /// The colour with the opacity.
    Color tint() const { return color_; }

private:
    friend class Stage;
    struct RunningAction;
    void adopt(Node* child, std::optional<int> z, std::optional<int> tag);
    void insert_by_depth(Ref<Node> child);
    Node* find_child(int tag) const;
    void enter();
    void start_exit_transition();
    void exit();
    void clean_up();
    void advance_actions(float dt);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float turn_ = 0;
    Color color_;
    int z_ = 0;
    int tag_ = kNoTag;
    bool ignores_anchor_ = false;
    bool visible_ = true;
    bool on_stage_ = false;
    bool paused_ = false;
    bool touch_enabled_ = false;
    bool swallows_ = true;
    bool back_armed_ = false;
    bool holds_back_ = false;
    bool tilt_enabled_ = false;
};

/// A node of the stage's size that is placed by its corner and scales about its centre.
/// With touch enabled and nothing overridden, it blocks everything behind it.
class Layer : public Node {
public:
    static Ref<Layer> create() { return make<Layer>(); }
    Layer();
};

class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color) { return make<ColorLayer>(color); }
    static Ref<ColorLayer> create(Color color, Size size);
    explicit ColorLayer(Color color);

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;
};

class Scene : public Layer {
public:
    static Ref<Scene> create() { return make<Scene>(); }
    /// A new scene that holds `content`.
    static Ref<Scene> with(Node* content);
};

}  // namespace engine
