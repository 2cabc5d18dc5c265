// Nodes that show their children only inside a shape.
#pragma once

#include "engine/Node.h"

namespace engine {

class ClipRect : public Node {
public:
    /// `window` is in the node's own points.
    static Ref<ClipRect> create(const Rect& window) { return make<ClipRect>(window); }
    explicit ClipRect(const Rect& window) : window_(window) {}
    std::optional<Rect> clip() const override { return to_stage().bounds(window_); }

private:
    Rect window_;
};

/// Shows its children where the stencil is not transparent. The stencil is placed like a child and not drawn.
class ClipStencil : public Node {
public:
    static Ref<ClipStencil> create(Ref<Node> stencil) { return make<ClipStencil>(std::move(stencil)); }
    explicit ClipStencil(Ref<Node> stencil) : stencil_(std::move(stencil)) {}
    Node* stencil() const { return stencil_; }
    std::optional<Rect> clip() const override { return to_stage().bounds(stencil_->bounds()); }

protected:
    void draw_tree(Graphics& graphics, const Transform& to_stage) override;

private:
    Ref<Node> stencil_;
};

/// Shows its children only outside `hole` (in the node's own points), for a hole that something opaque drawn later
/// covers: what lies under it is never drawn, rather than drawn and then hidden.
class ClipAround : public Node {
public:
    static Ref<ClipAround> create(const Rect& hole) { return make<ClipAround>(hole); }
    explicit ClipAround(const Rect& hole) : hole_(hole) {}

protected:
    void draw_tree(Graphics& graphics, const Transform& to_stage) override;

private:
    Rect hole_;
};

}  // namespace engine
