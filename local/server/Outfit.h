// What a girl wears, and how well that suits an occasion.
#pragma once

#include <map>
#include <vector>

#include "server/Catalogue.h"

namespace vardel::server {

class Outfit {
public:
    // From an array of clothes ids; those that the catalogue lacks are left out.
    Outfit(const Catalogue& catalogue, const Value& ids = {});

    // Replaces what is in the item's slot. A dress and trousers take each other off.
    void wear(const Item& item);
    // Whether the item can be added without taking anything off.
    bool has_room_for(const Item& item) const;
    const std::map<int, const Item*>& by_slot() const { return worn_; }
    Value ids() const;
    // {"ondress", "ornaments"}, with the nothing-worn id in every empty slot.
    Value record() const;

    // From 0 to 100: the more of the outfit carries the tags, the higher.
    int match(const std::vector<int>& tags) const;
    // The match as one to five stars.
    int stars(const std::vector<int>& tags) const;

private:
    std::map<int, const Item*> worn_;
};

}  // namespace vardel::server
