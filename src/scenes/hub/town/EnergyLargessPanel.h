// The free energy gifts: a picture with a take button, which works while the server reports a gift to take.
#pragma once

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class EnergyLargessPanel : public PopupLayer {
public:
    static Ref<EnergyLargessPanel> create();
    /// Creates one and adds it to `parent`.
    static void show(Node* parent);
    EnergyLargessPanel();

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;
    void close() override;

    void on_take();
    /// Greys the button once no gift is left; it never comes back while the panel is open.
    void update_state();
    void nc_take_energy_301(const Value& reward);

    Menu* take_menu() const { return take_menu_; }

private:
    Weak<Layer> content_layer_;
    Weak<Sprite> panel_picture_;
    Weak<Menu> take_menu_;
};

}  // namespace vardel
