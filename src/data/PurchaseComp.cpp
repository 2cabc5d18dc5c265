/*
 * Reads the shop's products, purchase terms and month cards from replies. Products come in one
 * reply and the rest in another, and each later reply replaces the earlier values.
 */
#include "data/PurchaseComp.h"

#include "data/Records.h"

namespace vardel {

namespace {

std::shared_ptr<MonthlyCardItem> read_card(const JsonValue& cards, const std::string& id) {
    auto card = std::make_shared<MonthlyCardItem>();
    // JsonValue::is_object() also accepts null, so a card missing from the reply still gets its id
    // and stays at kNotHeld with 0 days.
    card->init_with_json(id, cards[id]);
    return card;
}

}  // namespace

void ProductItem::init_with_json(const JsonValue& json) {
    if (!json.is_object()) return;
    id = json["id"].as_string();
    diam = json["diam"].as_int();
    money = json["money"].as_int();
}

void MonthlyCardItem::init_with_json(const std::string& card_id, const JsonValue& json) {
    if (!json.is_object()) return;
    card_id_ = card_id;
    status_ = json["status"].as_int();
    days_rest_ = json["left"].as_int();
}

void PurchaseComp::init_products(const JsonValue& json) {
    if (!records::is_object(json)) return;
    // The reply maps names to products, and replace_items wants an array, so the members are first
    // turned into a list.
    records::replace_items(Products_, JsonValue(records::list_by_key(json)));
    // A flag of its own, so that an empty product list also counts as loaded.
    has_products_ = true;
}

void PurchaseComp::init_purchase(const JsonValue& json) {
    setEnergyBoughtTimes(json["eb_times"].as_int());
    setEnergyBuyLimit(json["eb_limit"].as_int());
    setCoinExchangedTimes(json["ce_times"].as_int());
    setCoinExchangeLimit(json["ce_limit"].as_int());
    setEnergyBoughtCost(json["energy_cost"].as_int());
    setEnergyBoughtGain(json["energy_gain"].as_int());
    setCoinExchangeCost(json["coin_cost"].as_int());
    setCoinExchangeGain(json["coin_gain"].as_int());
    setDeals(records::dictionary(json["deals"]));
    // Without a "cards" object the cards already held stay. Otherwise new objects are made, and
    // anyone still holding an old pointer keeps the old state.
    if (const JsonValue cards = json["cards"]; records::is_object(cards)) {
        setMonthlyCard1(read_card(cards, "1"));
        setMonthlyCard2(read_card(cards, "2"));
    }
}

}  // namespace vardel
