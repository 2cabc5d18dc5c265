// Diamonds for coins, a few times a day.
#pragma once

#include "scenes/hub/shop/ExchangePanel.h"

namespace vardel {

class CoinExchangePanel : public ExchangePanel {
public:
    static Ref<CoinExchangePanel> create();
    CoinExchangePanel();
};

}  // namespace vardel
