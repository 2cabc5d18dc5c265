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

}  // namespace engine
