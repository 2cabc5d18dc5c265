// The clothes that exist, from the same table that the game reads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/Value.h"

namespace vardel::server {

// Where an item is worn: its part, or for an accessory one of the slots 11 to 20.
namespace slot {
inline constexpr int kHair = 1, kTop = 3, kTrousers = 4, kShoes = 6, kAccessories = 7, kMakeUp = 9;
inline constexpr int kFirstAccessory = 11, kLastAccessory = 20;
inline constexpr int kWideAccessory = 20;
inline constexpr int kCoveredAccessories[] = {13, 14};
}  // namespace slot

inline constexpr int kIdsPerPart = 10000;

enum class PriceType { Coins = 1, Diamonds = 2, Fragments = 3, NotSold = 10 };

struct Item {
    int id = 0;
    int slot = 0;
    std::string name;
    bool is_dress = false;
    PriceType type = PriceType::NotSold;
    int cost = 0;
    bool on_sale = false;
    int phase = 0;
    std::vector<int> tags;

    // As Player::pay takes it; empty for what is not sold.
    Value price() const;
};

// The values of a table record's "tag1" to "tag4" that are set.
std::vector<int> tags_of(const Value& record);

class Catalogue {
public:
    explicit Catalogue(const Value& table);

    const Item* find(int id) const;
    // Refuses an id that does not exist.
    const Item& at(int id) const;
    // In the order of their ids.
    std::vector<const Item*> where(const std::function<bool(const Item&)>& wanted) const;

private:
    std::map<int, Item> items_;
};

}  // namespace vardel::server
