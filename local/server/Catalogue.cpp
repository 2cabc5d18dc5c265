/*
 * Turns the clothes table into a map of items by id, once, and answers lookups from it. The
 * pointers and references it hands out lead into that map, so they are valid only as long as the
 * Catalogue.
 */
#include "server/Catalogue.h"

#include "server/Refusal.h"

namespace vardel::server {

Value Item::price() const {
    switch (type) {
        case PriceType::Coins:
            return object({{"coin", cost}});
        case PriceType::Diamonds:
            return object({{"diam", cost}});
        case PriceType::Fragments:
            return object({{"piece", cost}});
        default:
            // Player::pay reads an absent currency as 0, so an empty price charges nothing and
            // does not by itself refuse a purchase.
            return object();
    }
}

std::vector<int> tags_of(const Value& record) {
    std::vector<int> tags;
    for (const char* key : {"tag1", "tag2", "tag3", "tag4"}) {
        // A tag of 0 means unset and is dropped, so tags 5, 0, 8, 0 become {5, 8}.
        if (const int tag = to_int(record[key])) tags.push_back(tag);
    }
    return tags;
}

Catalogue::Catalogue(const Value& table) {
    for (const Value& record : table) {
        const int id = to_int(record["id"]);
        const int part = id / kIdsPerPart;
        const int sub_part = to_int(record["sub_part"]);
        // The part is the id's ten-thousands: 30012 is number 12 of part 3. An id such as 30000
        // has no remainder and stands for nothing worn, as Outfit::record writes it, so it must
        // not become an item.
        if (part < slot::kHair || part > slot::kMakeUp || id % kIdsPerPart == 0) continue;
        // A repeated id keeps its first record, since emplace does not overwrite. Accessories
        // share part 7, so their slot comes from "sub_part" instead.
        items_.emplace(id, Item{.id = id,
                                .slot = part == slot::kAccessories ? sub_part : part,
                                .name = record["name"].asString(),
                                .is_dress = part == slot::kTop && sub_part == 1,
                                .type = static_cast<PriceType>(to_int(record["type"])),
                                .cost = to_int(record["cost"]),
                                .on_sale = to_int(record["sale"]) != 0,
                                .phase = to_int(record["phase"]),
                                .tags = tags_of(record)});
    }
}

const Item* Catalogue::find(int id) const {
    const auto found = items_.find(id);
    return found == items_.end() ? nullptr : &found->second;
}

const Item& Catalogue::at(int id) const {
    const Item* item = find(id);
    require(item, "沒有這件服裝");
    return *item;
}

std::vector<const Item*> Catalogue::where(const std::function<bool(const Item&)>& wanted) const {
    std::vector<const Item*> found;
    for (const auto& [id, item] : items_) {
        if (wanted(item)) found.push_back(&item);
    }
    return found;
}

}  // namespace vardel::server
