/*
 * Keeps the scene tree, carries nodes on and off the stage, steps their actions and draws them.
 * Adding a child detaches it from its old parent, files it by depth and, if the parent is on the
 * stage, enters it; detaching runs the exit hooks before the link is cut. Hooks and actions may
 * change the tree or the action list, so the loops that call them walk copies and check again
 * before each step. Drawing multiplies transforms on the way down from the root.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Graphics.h"
#include "engine/Stage.h"

namespace engine {

// Shared, so that the copied list in advance_actions() keeps an action alive after it leaves
// actions_; `stopped` tells that loop to skip it.
struct Node::RunningAction {
    Action action;
    int tag;
    Action::Runner runner;
    double elapsed = 0;
    bool stopped = false;
};

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives its parent and must not point back to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node* child, std::optional<int> z, std::optional<int> tag) {
    if (!child) return;
    // detach() and not remove(), so the child's actions and timers survive the move.
    child->detach();
    child->parent_ = this;
    child->z_ = z.value_or(child->z_);
    child->tag_ = tag.value_or(child->tag_);
    insert_by_depth(child);
    if (on_stage_) child->enter();
}

void Node::insert_by_depth(Ref<Node> child) {
    // upper_bound() files the child after its equals: a new 0 among -1, 0, 0, 2 goes just before
    // the 2. Drawing relies on this order.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& n) { return n->z_; });
    children_.insert(place, std::move(child));
}

void Node::remove() {
    detach();
    clean_up();
}

void Node::detach() {
    Node* const parent = parent_;
    if (!parent) return;
    // The parent's handle may be the last one; this keeps the node alive until the function
    // returns.
    const Ref<Node> self = this;
    exit();
    if (parent_ != parent) return;  // An exit hook has already moved or removed the node.
    parent_ = nullptr;
    std::erase(parent->children_, self);
}

void Node::clean_up() {
    stop_actions();
    cancel_timers();
    for (const auto& child : children_) child->clean_up();
}

void Node::remove_child(int tag) {
    if (Node* found = find_child(tag)) found->remove();
}

void Node::remove_children() {
    for (const auto& child : std::vector(children_)) child->remove();
}

Node* Node::find_child(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

Scene* Node::scene() {
    return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this);
}

void Node::set_z(int z) {
    z_ = z;
    if (!parent_) return;
    // Keeps the node from counting as dropped between the erase and the insert. Going round
    // detach() also spares it the exit and enter hooks.
    const Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insert_by_depth(self);
}

Transform Node::to_parent() const {
    Transform transform = Transform::scaling(scale_.x, scale_.y);
    // A turn only narrows the width by its cosine: 60 degrees halves it. It must come before the
    // rotation, while `a` still holds nothing but the x scale.
    if (turn_ != 0) transform.a *= Transform::clockwise(turn_).a;
    if (rotation_ != 0) transform = Transform::clockwise(rotation_) * transform;
    const Vec2 pivot = at(anchor_.x, anchor_.y);
    // Shifts the box so that the pivot lands on the position. Size 100 by 40, centre anchor, scale
    // 2 and position (200, 100) give a scaled pivot of (100, 40) and an origin of (100, 60).
    const Vec2 origin = position_ + (ignores_anchor_ ? pivot : Vec2{}) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::to_stage() const {
    return parent_ ? parent_->to_stage() * to_parent() : to_parent();
}

bool Node::is_shown() const {
    return on_stage_ && visible_ && (!parent_ || parent_->is_shown());
}

void Node::set_opacity(int opacity) {
    // Without the clamp, 300 would wrap to 44 in eight bits.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::run(Action action, int tag) {
    if (action.start) actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag}));
}

void Node::stop_action(int tag) {
    // Marked before being erased, because advance_actions() may be walking a copy that still lists
    // them.
    for (const auto& running : actions_) running->stopped |= running->tag == tag;
    std::erase_if(actions_, [](const auto& running) { return running->stopped; });
}

void Node::stop_actions() {
    for (const auto& running : std::exchange(actions_, {})) running->stopped = true;
}

bool Node::has_action(int tag) const {
    return std::ranges::any_of(actions_, [=](const auto& running) { return running->tag == tag; });
}

bool Node::has_actions() const {
    return !actions_.empty();
}

void Node::advance_actions(float dt) {
    // Summed frame times can fall just short of the duration; the slack saves an extra frame.
    constexpr double kSlack = 1e-4;
    for (const auto& running : std::vector(actions_)) {
        if (running->stopped || !is_ticking()) continue;
        if (!running->runner) running->runner = running->action.start(*this);
        running->elapsed += dt;
        const bool last = running->elapsed + kSlack >= running->action.duration;
        // Erased before its last step, so code run by that step can start an action with the same
        // tag and has_action() is already accurate.
        if (last) std::erase(actions_, running);
        running->runner({static_cast<float>(running->elapsed), last, running->stopped});
    }
}

void Node::enter() {
    if (std::exchange(on_stage_, true)) return;
    on_enter();
    for (const auto& child : std::vector(children_)) {
        // An earlier hook may have taken this node off the stage or moved the child elsewhere.
        if (on_stage_ && child->parent_ == this) child->enter();
    }
}

void Node::start_exit_transition() {
    on_exit_transition_start();
    for (const auto& child : std::vector(children_)) child->start_exit_transition();
}

void Node::exit() {
    // Cleared first, so a child added by an exit hook is not entered.
    if (!std::exchange(on_stage_, false)) return;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->exit();
    }
    stop_stage_observers();
    on_exit();
}

void Node::render(Graphics& graphics, const Transform& parent_to_stage) {
    if (visible_) draw_tree(graphics, parent_to_stage * to_parent());
}

void Node::draw_tree(Graphics& graphics, const Transform& to_stage) {
    const auto draw_all = [&] {
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(graphics, to_stage);
        // Zero opacity skips only the node's own drawing; its children still show. The iterator
        // carries on from the first child of depth 0 or more.
        if (color_.a > 0) draw(graphics, to_stage);
        for (; child != children_.end(); ++child) (*child)->render(graphics, to_stage);
    };
    if (const auto window = clip()) {
        graphics.clipped(*window, draw_all);
    } else {
        draw_all();
    }
}

Layer::Layer() {
    set_size(stage().size());
    set_anchor(anchor::kCentre);
    set_ignores_anchor(true);
}

ColorLayer::ColorLayer(Color color) {
    set_color(color);
    // set_color() ignores the alpha, so it is passed on separately.
    set_opacity(color.a);
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size) {
    auto layer = create(color);
    layer->set_size(size);
    return layer;
}

void ColorLayer::draw(Graphics& graphics, const Transform& to_stage) {
    graphics.fill({{}, size()}, to_stage, tint());
}

Ref<Scene> Scene::with(Node* content) {
    auto scene = create();
    // Null content is ignored and leaves the scene empty.
    scene->add(content);
    return scene;
}

}  // namespace engine
