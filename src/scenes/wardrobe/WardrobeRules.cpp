/*
 * Decides what a tap changes on an outfit, which items a part lists, what the worn items cost and
 * whether a challenge may start, working on values passed in. The catalogue holds an array per
 * part; index_of walks a part once and keeps ids, sale flags and places, and the lookups, lists
 * and price walk use that cache. An outfit holds one id per part, except the accessory part, which
 * holds one id per slot, so several functions treat it apart. tap_item and strip change the
 * outfit; the other public functions just read it.
 */
#include "scenes/wardrobe/WardrobeRules.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <fmt/core.h>

#include "core/AppUtil.h"

namespace vardel::wardrobe {
namespace {

using outfit::kAccessoryPart;
using outfit::kFirstSlot;
using outfit::kLastSlot;
using outfit::nothing_worn;

int id_of(const Value& item) {
    return item_int(item, "id");
}

void set_slot(OutfitDictionary& suit, int slot, int id) {
    suit.edit(kAccessoryPart).set(slot, id);
}

bool is_on_sale(const Value& item) {
    return item_int(item, "sale") != 0;
}

/// One part of the catalogue, looked through once: where each id stands and which items are on sale, so that
/// opening the wardrobe costs what it shows rather than what the catalogue holds.
struct PartIndex {
    /// Shares the part's array, whose address then names it for as long as the index lives.
    Value items;
    std::vector<int> ids;
    std::vector<bool> on_sale;
    // An id may stand at several places, kept in ascending order because index_of walks the array
    // from the front.
    std::unordered_map<int, std::vector<int>> places;
    /// The items on sale, in catalogue order, and the places of the others.
    Value on_sale_items = Value::array();
    std::vector<int> not_on_sale;
};

/// The catalogue is kept whole while the game runs, so each part is indexed again only when it is another array.
const PartIndex& index_of(const Value& catalogue, int part) {
    // A std::map does not move its entries, so a returned reference stays good while other parts
    // are indexed; indexing the same part again overwrites it. The test below compares the array's
    // address alone, so an item edited inside the same array would go unseen.
    static std::map<int, PartIndex> indexes;
    const Value& items = catalogue[part];
    PartIndex& index = indexes[part];
    if (&index.items.items() == &items.items()) return index;
    index = {.items = items};
    for (int place = 0; const Value& item : items.items()) {
        const int id = id_of(item);
        const bool sold = is_on_sale(item);
        index.ids.push_back(id);
        index.on_sale.push_back(sold);
        index.places[id].push_back(place);
        if (sold) {
            index.on_sale_items.push(item);
        } else {
            index.not_on_sale.push_back(place);
        }
        ++place;
    }
    return index;
}

const std::vector<int>& places_of(const PartIndex& index, int id) {
    static const std::vector<int> none;
    const auto found = index.places.find(id);
    return found == index.places.end() ? none : found->second;
}

// When an id stands at several places the first one wins; an unknown id gives a static empty
// Value.
const Value& find_item(const Value& catalogue, int part, int id) {
    static const Value none;
    const PartIndex& index = index_of(catalogue, part);
    const std::vector<int>& places = places_of(index, id);
    return places.empty() ? none : index.items[places.front()];
}

// A task with tags 3 and 8 takes an item with tag1 5 and tag2 8. The first test looks at tag1
// alone, so tag2 and tag3 matter only when tag1 is set.
bool shares_tag(const Value& item, const std::vector<int>& tags) {
    if (item_int(item, "tag1") == 0) return true;  // An item without tags suits every task.
    return std::ranges::any_of(std::initializer_list<const char*>{"tag1", "tag2", "tag3"}, [&](const char* key) {
        const int tag = item_int(item, key);
        // The zero test keeps an unused tag from matching a 0 in the task's list.
        return tag != 0 && std::ranges::count(tags, tag) > 0;
    });
}

}  // namespace

int item_int(const Value& item, std::string_view key) {
    return AppUtil::table_int(item[key]);
}

std::string item_text(const Value& item, std::string_view key) {
    return AppUtil::table_text(item[key]);
}

int worn_id(const OutfitDictionary& suit, int part, int slot) {
    return part == kAccessoryPart ? suit[kAccessoryPart][slot].as_int() : suit[part].as_int();
}

bool is_worn(const OutfitDictionary& suit, const Value& item) {
    const int id = id_of(item);
    return worn_id(suit, outfit::part_of(id), item_int(item, "sub_part")) == id;
}

// The worn id is compared before anything else, so a second tap on an item takes it off again.
// Side effects are not undone: trousers removed for a dress stay off when the dress goes.
Tap tap_item(OutfitDictionary& suit, const Value& item, const Value& catalogue) {
    const int id = id_of(item);
    const int part = outfit::part_of(id);
    const int sub = item_int(item, "sub_part");
    if (worn_id(suit, part, sub) == id) {
        const int bare = nothing_worn(part);
        if (part == kAccessoryPart) {
            set_slot(suit, sub, kEmptySlot);
            return {.took_off = true, .shown = bare, .removed_accessory = id};
        }
        suit.set(part, bare);
        return {.took_off = true, .shown = bare};
    }
    if (part == kAccessoryPart) {
        // Slot 20 and the pair 13 and 14 push each other out: with 13 and 14 filled, an item for
        // slot 20 empties both, while 13 and 14 leave each other alone.
        if (sub == kFirstSharedSlot || sub == kSecondSharedSlot) set_slot(suit, kExclusiveSlot, kEmptySlot);
        if (sub == kExclusiveSlot) {
            set_slot(suit, kFirstSharedSlot, kEmptySlot);
            set_slot(suit, kSecondSharedSlot, kEmptySlot);
        }
        set_slot(suit, sub, id);
    } else if (part == kTop) {
        if (sub == kDress) suit.set(kTrousers, nothing_worn(kTrousers));
        suit.set(kTop, id);
    } else if (part == kTrousers) {
        // The outfit stores just the top's id, so the catalogue has to tell whether it is a dress.
        // If so, it comes off for the trousers; a plain top stays.
        const Value& top = find_item(catalogue, kTop, suit[kTop].as_int());
        if (item_int(top, "sub_part") == kDress) suit.set(kTop, nothing_worn(kTop));
        suit.set(kTrousers, id);
    } else {
        suit.set(part, id);
    }
    return {.shown = id};
}

// Items on sale are listed whether owned or not, so ownership is asked for the off-sale places
// alone. With place 0 on sale, 1 off sale but owned and 2 off sale and unowned, the list holds
// places 0 and 1.
Value listed_items(const Value& catalogue, int part, const ClothesComp& owned) {
    const PartIndex& index = index_of(catalogue, part);
    const std::string part_key = std::to_string(part);
    std::vector<bool> owned_off_sale(index.ids.size(), false);
    bool any = false;
    for (const int place : index.not_on_sale) {
        if (owned.is_owned(part_key, index.ids[place])) any = owned_off_sale[place] = true;
    }
    if (!any) return index.on_sale_items;
    Value list = Value::array();
    for (std::size_t place = 0; place < index.ids.size(); ++place) {
        if (index.on_sale[place] || owned_off_sale[place]) list.push(index.items[place]);
    }
    return list;
}

Value filtered_items(const Value& catalogue, int part, const ClothesComp& owned, const std::vector<int>& tags) {
    Value list = Value::array();
    // Kept in a named variable because items() gives a reference into it, which could dangle if
    // the loop ran over a temporary.
    const Value listed = listed_items(catalogue, part, owned);
    for (const Value& item : listed.items()) {
        if (shares_tag(item, tags)) list.push(item);
    }
    return list;
}

namespace {

/// Calls `found(item, part)` for each worn catalogue item that is on sale, in catalogue order, and for an
/// accessory once for each slot that holds it.
template <class F>
void for_each_worn_on_sale(const Value& catalogue, const OutfitDictionary& suit, F found) {
    for (int part = kFirstPart; part <= kLastPart; ++part) {
        const PartIndex& index = index_of(catalogue, part);
        const Value& worn = suit[part];
        // Each place that a worn id stands at, with the slot that holds it, in catalogue order.
        std::vector<std::pair<int, int>> places;
        if (part != kAccessoryPart) {
            for (const int place : places_of(index, worn.as_int())) places.emplace_back(place, 0);
        } else {
            for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
                for (const int place : places_of(index, worn[slot].as_int())) places.emplace_back(place, slot);
            }
            // Slots are visited by number, so an item at place 40 in slot 11 and one at place 7 in
            // slot 12 need sorting to come out as 7, 40. Other parts need none, since places_of is
            // already ascending.
            std::ranges::sort(places);
        }
        for (const auto& [place, slot] : places) {
            if (index.on_sale[place]) found(index.items[place], part);
        }
    }
}

}  // namespace

std::vector<Payable> payable_items(const Value& catalogue, const OutfitDictionary& suit, const ClothesComp& owned,
                                   Currency currency) {
    std::vector<Payable> payable;
    for_each_worn_on_sale(catalogue, suit, [&](const Value& item, int part) {
        const int id = id_of(item);
        if (item_int(item, "type") == static_cast<int>(currency) && !owned.is_owned(part, id)) {
            payable.push_back({id, item_int(item, "cost")});
        }
    });
    return payable;
}

int total_cost(const std::vector<Payable>& items) {
    int sum = 0;
    for (const Payable& item : items) sum += item.cost;
    return sum;
}

int price_sum(const Value& catalogue, const OutfitDictionary& suit, const ClothesComp& owned, Currency currency) {
    return total_cost(payable_items(catalogue, suit, owned, currency));
}

// Id 3012 at cost 50 followed by id 4007 at cost 30 gives "3012_50;4007_30;". With nothing to pay
// in diamonds the log is empty.
std::string purchase_log(const Value& catalogue, const OutfitDictionary& suit, const ClothesComp& owned) {
    std::string log;
    for (const Payable& item : payable_items(catalogue, suit, owned, Currency::Diamond)) {
        log += fmt::format("{}_{};", item.id, item.cost);
    }
    return log;
}

bool wears_unowned(const OutfitDictionary& suit, const ClothesComp& owned) {
    for (int part = kFirstPart; part <= kLastPart; ++part) {
        // This part's value is a dictionary of slots, not an id, so the slot loop below checks it.
        if (part == kAccessoryPart) continue;
        const int id = suit[part].as_int();
        if (id != nothing_worn(part) && !owned.is_owned(part, id)) return true;
    }
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const int id = suit[kAccessoryPart][slot].as_int();
        if (id != kEmptySlot && !owned.is_owned(kAccessoryPart, id)) return true;
    }
    return false;
}

bool wears_anything(const OutfitDictionary& suit) {
    for (int part = kFirstPart; part <= kLastPart; ++part) {
        if (part != kAccessoryPart && suit[part].as_int() != nothing_worn(part)) return true;
    }
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (suit[kAccessoryPart][slot].as_int() != kEmptySlot) return true;
    }
    return false;
}

void strip(OutfitDictionary& suit) {
    for (int part = kFirstPart; part <= kLastPart; ++part) {
        if (part != kAccessoryPart) suit.set(part, nothing_worn(part));
    }
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) set_slot(suit, slot, kEmptySlot);
}

// The first test that fails gives the text. Parts 1 to 6 count as dressed, so an outfit of
// accessories alone gets the first message, and shoes alone the one about the missing top. A dress
// then needs shoes; a plain top needs trousers and shoes, with trousers asked first.
StartCheck check_start(const OutfitDictionary& suit, const Value& catalogue) {
    bool dressed = false;
    for (int part = kFirstPart; part <= kShoes; ++part) dressed |= suit[part].as_int() != nothing_worn(part);
    const int top = suit[kTop].as_int();
    const bool barefoot = suit[kShoes].as_int() == nothing_worn(kShoes);
    if (!dressed) return {.problem = "不穿衣服還想出門!!!"};
    if (top == nothing_worn(kTop)) return {.problem = "好像忘記穿上衣了吧.老大"};
    const int kind = item_int(find_item(catalogue, kTop, top), "sub_part");
    if (kind == kDress) {
        if (barefoot) return {.problem = "鞋子都不穿,就不怕紮腳麽...."};
        return {.ready = true};
    }
    if (kind != 0) return {};
    if (suit[kTrousers].as_int() == nothing_worn(kTrousers)) return {.problem = "餵餵餵~!妳是不是忘記穿褲子了"};
    if (barefoot) return {.problem = "鞋子都不穿,就不怕紮腳麽...."};
    return {.ready = true};
}

// The phase test ignores ownership, so an owned item above the player's phase goes back too.
// Fragments equal to the sum are enough: 30 against 30 passes, 30 against 31 sends an unowned
// fragment item back.
bool must_send_back(const Value& item, int part, int player_phase, const ClothesComp& owned, int fragments,
                    const std::function<int()>& fragment_sum) {
    const int id = id_of(item);
    const int type = item_int(item, "type");
    if (item_int(item, "phase") > player_phase) return true;
    if (type == static_cast<int>(Currency::NotSold) && !owned.is_owned(part, id)) return true;
    return type == static_cast<int>(Currency::Fragment) && !owned.is_owned(part, id) && fragments < fragment_sum();
}

}  // namespace vardel::wardrobe
