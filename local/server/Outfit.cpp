/*
 * Keeps a set of items in which no two clash, and scores it against the tags of an occasion.
 * Everything enters through wear(), so when a list of ids holds clashing items, the later one
 * stays. The items are pointers into the Catalogue, which must outlive the Outfit.
 */
#include "server/Outfit.h"

#include <algorithm>

#include "server/Rules.h"

namespace vardel::server {
namespace {

constexpr int kFullMatch = 100;

// Slot 20 covers what slots 13 and 14 hold.
bool covers(const Item& wide, const Item& narrow) {
    return wide.slot == slot::kWideAccessory && std::ranges::count(slot::kCoveredAccessories, narrow.slot) > 0;
}

bool clash(const Item& a, const Item& b) {
    return a.slot == b.slot || (a.is_dress && b.slot == slot::kTrousers) || (b.is_dress && a.slot == slot::kTrousers) ||
           covers(a, b) || covers(b, a);
}

// Weights go by part, not by slot, so all accessories share the weight of part 7. A dress fills
// the place of top and trousers and earns both weights: with 20 and 15, it counts 35.
int weight_of(const Item& item) {
    const Value& weights = rules("rating")["weight_by_part"];
    const int weight = weights[std::to_string(item.id / kIdsPerPart)].asInt();
    return item.is_dress ? weight + weights[std::to_string(slot::kTrousers)].asInt() : weight;
}

}  // namespace

Outfit::Outfit(const Catalogue& catalogue, const Value& ids) {
    for (const Value& id : ids) {
        if (const Item* item = catalogue.find(id.asInt())) wear(*item);
    }
}

void Outfit::wear(const Item& item) {
    // One item can push out several: a dress removes both the top and the trousers.
    std::erase_if(worn_, [&](const auto& worn) { return clash(*worn.second, item); });
    worn_[item.slot] = &item;
}

bool Outfit::has_room_for(const Item& item) const {
    return std::ranges::none_of(worn_, [&](const auto& worn) { return clash(*worn.second, item); });
}

Value Outfit::ids() const {
    Value ids = array();
    for (const auto& [slot, item] : worn_) ids.append(item->id);
    return ids;
}

Value Outfit::record() const {
    Value record;
    const auto write = [&](const char* group, int slot, int part) {
        // An empty hair slot is written as 10000, and each empty accessory slot as 70000.
        record[group][std::to_string(slot)] = worn_.contains(slot) ? worn_.at(slot)->id : part * kIdsPerPart;
    };
    for (int part = slot::kHair; part <= slot::kMakeUp; ++part) {
        if (part != slot::kAccessories) write("ondress", part, part);
    }
    for (int place = slot::kFirstAccessory; place <= slot::kLastAccessory; ++place) {
        write("ornaments", place, slot::kAccessories);
    }
    return record;
}

int Outfit::match(const std::vector<int>& tags) const {
    int points = 0;
    for (const auto& [slot, item] : worn_) {
        const auto hits = std::ranges::count_if(item->tags, [&](int tag) { return std::ranges::count(tags, tag) > 0; });
        // The first tag earns the item's weight, and each further one half of it.
        if (hits > 0) points += weight_of(*item) * static_cast<int>(hits + 1) / 2;
    }
    // Further tags can carry the sum past 100, hence the cap.
    return std::min(points, kFullMatch);
}

int Outfit::stars(const std::vector<int>& tags) const {
    const int points = match(tags);
    int stars = 0;
    // Each threshold reached adds one star, whatever their order: with thresholds 0, 30 and 60, a
    // match of 45 earns two.
    for (const Value& needed : rules("rating")["match_for_stars"]) stars += points >= needed.asInt();
    return stars;
}

}  // namespace vardel::server
