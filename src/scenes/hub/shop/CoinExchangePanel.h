// Diamonds for coins, a few times a day.
#pragma once

#include "scenes/hub/shop/ExchangePanel.h"

namespace vardel {

class CoinExchangePanel : public ExchangePanel {
public:
    static Ref<CoinExchangePanel> create();
    CoinExchangePanel();

    void nc_exchange_coin_103();

protected:
    void on_reply() override { nc_exchange_coin_103(); }
};

}  // namespace vardel
