// The shop: diamond products, the terms of energy and coin purchases, and the month cards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Property.h"
#include "data/Records.h"

namespace vardel {

struct ProductItem {
    void init_with_json(const JsonValue& json);
    /// A hook for debugging, like the other print_ operations of the records: it prints nothing.
    void print_self() const {}

    std::string id;
    int diam = 0;
    /// The price in real money.
    int money = 0;
};

class MonthlyCardItem {
public:
    static constexpr int kNotHeld = 0, kTakeable = 1, kTakenToday = 2;

    void init_with_json(const std::string& card_id, const JsonValue& json);
    void print_self() const {}
    const std::string& getCardID() const { return card_id_; }
    int getStatus() const { return status_; }
    int getDaysRest() const { return days_rest_; }

private:
    std::string card_id_;
    int status_ = kNotHeld, days_rest_ = 0;
};

class PurchaseComp {
public:
    void init_products(const JsonValue& json);
    void init_purchase(const JsonValue& json);

    void print_all_products() const {}

    bool has_init_products() const { return has_products_; }
    const std::vector<ProductItem>& products() const { return Products_; }
    bool has_purchased(const std::string& id) const { return records::reply_int(Deals_[id]) > 0; }

    VARDEL_PROPERTY(std::vector<ProductItem>, Products);
    /// From product id to the times that it was bought.
    VARDEL_PROPERTY(Value, Deals);
    VARDEL_PROPERTY(int, EnergyBoughtTimes);
    VARDEL_PROPERTY(int, EnergyBuyLimit);
    VARDEL_PROPERTY(int, CoinExchangedTimes);
    VARDEL_PROPERTY(int, CoinExchangeLimit);
    VARDEL_PROPERTY(int, EnergyBoughtCost);
    VARDEL_PROPERTY(int, EnergyBoughtGain);
    VARDEL_PROPERTY(int, CoinExchangeCost);
    VARDEL_PROPERTY(int, CoinExchangeGain);
    // Null until a reply names the cards.
    VARDEL_PROPERTY(std::shared_ptr<MonthlyCardItem>, MonthlyCard1);
    VARDEL_PROPERTY(std::shared_ptr<MonthlyCardItem>, MonthlyCard2);

private:
    bool has_products_ = false;
};

}  // namespace vardel
