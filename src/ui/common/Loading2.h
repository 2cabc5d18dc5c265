// The wait overlay: a twinkling icon with running dots over a mask, shown while a request is out. It keeps every touch
// from the screen below until the reply removes it, and the back key from the panels on it; the screen itself still
// hears the key.
#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/Node.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"

namespace vardel {

class Loading2 : public Layer {
public:
    static constexpr int kDepth = 3003;

    /// The one overlay of the process, built on first use.
    static Loading2* Inst();
    Loading2();

    /// Shows the animation and puts the overlay on the running scene, unless it is on one already.
    void show_loading();
    void show_loading(Node* parent);
    /// Stops the animation and takes the overlay away.
    void remove();
    /// Hides the animation but leaves the mask, which still keeps the touches.
    void stop_loading();
    /// A random frame of the icon other than the last one picked.
    const Frame& choose_icon();
    /// The overlay is up, animated or not.
    bool is_waiting() const { return parent() != nullptr; }

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch&) override { return true; }
    /// Passes the key on to the screen, unless a panel would take it.
    void on_back() override;

private:
    void init_content();
    void loading(float dt);

    Ref<Layer> content_layer;
    std::array<Frame, 6> icon_frames;
    int last_icon = -1;
    Ref<Sprite> spr_icon;
    std::array<Ref<Sprite>, 4> spr_stars;
    std::array<Ref<Sprite>, 3> spr_dots;
};

}  // namespace vardel
