// The roof of the company building: the phase's progress bar with its reward packs, which can be claimed once the
// company's stars reach them.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class TopFloorCell : public Node {
public:
    static Ref<TopFloorCell> create(int phase, int index);
    explicit TopFloorCell(int phase);

    void on_enter() override;
    void on_exit() override;
    /// Looks for a pack under the touch, and leaves the touch to the floors' table.
    bool on_touch_began(const Touch& touch) override;

    void update_boxes();
    /// A tap on the roof, in stage points: claims the pack under it when it may be claimed.
    void touch_at(Vec2 stage_point);
    const std::vector<Weak<Sprite>>& getBoxes() const { return Boxes; }
    void setBoxes(std::vector<Weak<Sprite>> boxes) { Boxes = std::move(boxes); }
    float progress() const;

private:
    void nc_take_company_reward_205(const Value& result);

    int phase = 0;
    std::vector<Weak<Sprite>> Boxes;
    std::vector<bool> claimable;
    Weak<Sprite> roof_sprite;
    Weak<ProgressBar> progress_timer;
    Weak<Sprite> box_bar;
};

}  // namespace vardel
