// Diamonds for energy, a few times a day, and never beyond a full bar.
#pragma once

#include "scenes/hub/shop/ExchangePanel.h"

namespace vardel {

class EnergyBuyPanel : public ExchangePanel {
public:
    static Ref<EnergyBuyPanel> create();
    EnergyBuyPanel();

    void buy_energy_callback_101();

protected:
    void on_reply() override { buy_energy_callback_101(); }
};

}  // namespace vardel
