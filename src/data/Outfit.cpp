/*
 * Builds outfit dictionaries, either empty or from a profile, and finds garments in the catalogue
 * by a linear scan of one part's records.
 */
#include "data/Outfit.h"

#include "core/AppUtil.h"
#include "core/ConfigManager.h"
#include "data/Records.h"

namespace vardel::outfit {

OutfitDictionary bare() {
    OutfitDictionary suit;
    // Part 3 gets 3 * 10000 = 30000, for example. Part 7 is skipped because it holds a dictionary,
    // not an id.
    for (int part = 1; part <= kEffectPart; ++part) {
        if (part != kAccessoryPart) suit.set(part, nothing_worn(part));
    }
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        suit.edit(kAccessoryPart).set(slot, nothing_worn(kAccessoryPart));
    }
    return suit;
}

OutfitDictionary from_profile(const JsonValue& profile) {
    OutfitDictionary worn = records::dictionary(profile["ondress"]);
    // Set last, so the ornaments replace anything that "ondress" holds under the accessory part.
    worn.set(kAccessoryPart, records::dictionary(profile["ornaments"]));
    return worn;
}

const Value& catalogue_record(int part, int id) {
    static const Value none;
    for (const Value& record : ConfigManager::Inst()->clothes()[part].items()) {
        if (AppUtil::table_int(record["id"]) == id) return record;
    }
    return none;
}

const Value& catalogue_record(int id) {
    return catalogue_record(part_of(id), id);
}

}  // namespace vardel::outfit
