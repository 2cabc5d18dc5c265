// The two pictures of a company phase-up over the building: a construction site with a working crane and a swinging
// sign while the new building goes up, then a celebration with the girl, a title, stars, ribbons and a flower that
// rises again and again. Both keep every touch and the back key from the screen below.
#pragma once

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class UpgradeLayer : public ColorLayer {
public:
    static constexpr int kFlowerTag = 629145;

    /// 1 the construction site, 2 the celebration; any other value a bare barrier.
    static Ref<UpgradeLayer> create_with_index(int view);
    UpgradeLayer();

    /// The construction site slides away; the barrier stays until its parent removes it.
    void closeLayer();

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch&) override { return true; }
    void on_back() override {}

private:
    void creat_view1();
    void creat_view2();
    void show_roles();
    void role_animation();
    void creat_hua(int step);
    void show_title();
    void show_stars();
    void show_stars_done();

    Weak<Layer> site;
    Weak<Sprite> crane_load;
    Weak<Sprite> figure;
};

}  // namespace vardel
