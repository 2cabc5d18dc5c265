// The task hub's upper picture: the office building of a phase under drifting clouds and birds. It shakes now and
// then to invite a tap, which opens the floors; it shows the phase's next reward at the top left; and after a task
// that raised the phase it plays the phase-up, old building out, construction, celebration.
#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class BuildingLayer : public Layer {
public:
    static Ref<BuildingLayer> create(int phase, bool phaseUp);
    BuildingLayer(int phase, bool phaseUp);

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    /// Asks for the coffers; the reply opens the floors.
    void show_building();
    void createCompanyRewardIcon();
    bool is_busy() const { return busy; }
    /// A phase-up overlay stands over the building, holding every touch and the back key.
    bool shows_phase_up() const;
    Sprite* building() const { return building_; }

private:
    void addAction();
    void drift(float dt);
    void building_shaking();
    void start_shaking(float first_delay);
    void building_touch_callback();
    void open_interior();
    void show_phase_up();
    void on_construction_finish();
    void on_phaseup_finish();
    bool opens_by_itself() const;
    void report_phase_up();
    Ref<Node> pack_button(const std::string& picture);

    int phase = 0;
    bool phaseUp = false;
    bool busy = false;
    Weak<Sprite> building_;
    Weak<Sprite> cloud1, cloud2;
    std::array<Weak<Sprite>, 4> birds;
    Weak<Node> reward_icon;
    Weak<Node> overlay_;
};

}  // namespace vardel
