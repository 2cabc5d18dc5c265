/*
 * Draws the children of two clipping nodes, one through its stencil and the other around a hole.
 * Both hand the node's own transform on to what they render.
 */
#include "engine/Clip.h"

#include "engine/Graphics.h"

namespace engine {

void ClipStencil::draw_tree(Graphics& graphics, const Transform& to_stage) {
    graphics.masked(
        *clip(), [&] { stencil_->render(graphics, to_stage); },
        [&] {
            for (const auto& child : children()) child->render(graphics, to_stage);
        });
}

void ClipAround::draw_tree(Graphics& graphics, const Transform& to_stage) {
    // The bands below, above, left and right of the hole; the drawing's own clip bounds them further.
    constexpr float kFar = 1e5f;
    const Rect hole = to_stage.bounds(hole_);
    // The bands do not overlap, so no child is blended twice at one spot. For a hole from y = 100
    // to 150, the first ends at 100, the second begins at 150, and the side ones fill the height
    // between.
    const Rect bands[] = {{-kFar, -kFar, 2 * kFar, hole.y + kFar},
                          {-kFar, hole.top(), 2 * kFar, kFar - hole.top()},
                          {-kFar, hole.y, hole.x + kFar, hole.height},
                          {hole.right(), hole.y, kFar - hole.right(), hole.height}};
    for (const Rect& band : bands) {
        if (band.empty()) continue;
        graphics.clipped(band, [&] {
            for (const auto& child : children()) child->render(graphics, to_stage);
        });
    }
}

}  // namespace engine
