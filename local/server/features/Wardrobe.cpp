/*
 * Lists a player's clothes, dresses a new player and saves outfits. A save first turns the request
 * into a checked Outfit, then buys the pieces she lacks, and only then puts it on. Commands 401
 * and 403 share that path. Item ids carry their part: the id divided by kIdsPerPart gives it, and
 * a remainder of 0 stands for an empty place.
 */
#include "server/features/Wardrobe.h"

#include <algorithm>

#include "server/Feature.h"

namespace vardel::server {
namespace {

Value clothes_record(Call& call) {
    Value record;
    // Every part gets an array, so one without clothes is still present and empty.
    for (int part = slot::kHair; part <= slot::kMakeUp; ++part) record[std::to_string(part)] = array();
    for (const Value& id : call.player()["clothes"]) record[std::to_string(id.asInt() / kIdsPerPart)].append(id);
    return record;
}

// The cheapest basics, and the money for what the tutorial has her buy.
void dress_new_player(Call& call) {
    const Catalogue& catalogue = call.world.catalogue;
    const Value& tutorial_items = rules("wardrobe")["tutorial_items"];
    Outfit outfit(catalogue);
    for (const Value& part : rules("wardrobe")["starter_parts"]) {
        const auto basics = catalogue.where([&](const Item& item) {
            // Tutorial items are kept out because she is to buy them herself, with the money given
            // below.
            return item.slot == part.asInt() && !item.is_dress && !contains(tutorial_items, item.id);
        });
        const auto cheapest = std::ranges::min_element(basics, {}, [](const Item* item) {
            // Tuples compare from the left and false sorts before true, so an item on sale at
            // phase 3 beats one not on sale at phase 1. Cost decides only when the rest is equal.
            return std::tuple(!item->on_sale, item->phase, item->type, item->cost);
        });
        // A part without any fitting item stays bare.
        if (cheapest != basics.end()) outfit.wear(**cheapest);
    }
    call.player().wear(outfit);
    call.player().today("events") = Value();  // What she starts with is not today's work.
    for (const Value& id : tutorial_items) {
        if (const Item* item = catalogue.find(id.asInt())) call.player().gain(item->price());
    }
}

Value list_clothes(Call& call) {
    return call.reply({"clothes"});
}

Value save_outfit(Call& call) {
    const Outfit outfit = requested_outfit(call);
    const Value bought = buy_missing_clothes(call.player(), outfit);
    call.player().wear(outfit);
    call.player().report(event::kOutfitSaved);
    return call.reply({"player", "show", "gashapon"}, object({{"newclothes", bought}}));
}

const Registration kWardrobe({
    .commands = {{400, list_clothes}, {401, save_outfit}, {403, save_outfit}},
    .records = {{"clothes", clothes_record}},
    .on_new_player = dress_new_player,
});

}  // namespace

Outfit requested_outfit(const Call& call) {
    require(call.body["ondress"].isObject(), kBadRequest);
    Outfit outfit(call.world.catalogue);
    // "ornaments" may be missing: a null group has no members and is passed over.
    for (const Value& group : {call.body["ondress"], call.body["ornaments"]}) {
        require(group.isObject() || group.isNull(), kBadRequest);
        for (const std::string& place : group.getMemberNames()) {
            require(group[place].isInt(), kBadRequest);
            const int id = group[place].asInt();
            if (id % kIdsPerPart == 0) continue;  // Nothing worn.
            const Item& item = call.world.catalogue.at(id);
            // The key must be the item's own slot, so an item of slot 3 is accepted only under
            // "3".
            require(std::to_string(item.slot) == place && outfit.has_room_for(item), "這些服裝不能這樣穿");
            outfit.wear(item);
        }
    }
    return outfit;
}

Value buy_missing_clothes(Player& player, const Outfit& outfit) {
    Value bought = array();
    for (const auto& [slot, item] : outfit.by_slot()) {
        // Adds the piece and tests ownership in one step. What she already owns is neither checked
        // nor charged, so old clothes can be worn after they go off sale.
        if (!player.add_clothes(item->id)) continue;
        require(item->on_sale && !item->price().empty(), "有服裝無法購買");
        require(item->phase <= player.number("phase"), "有服裝尚未解鎖");
        player.pay(item->price());
        bought.append(item->id);
    }
    return bought;
}

}  // namespace vardel::server
