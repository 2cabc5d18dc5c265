#include "data/Outfit.h"

#include <string>

#include "core/AppUtil.h"
#include "core/ConfigManager.h"
#include "data/Records.h"

namespace vardel::outfit {

OutfitDictionary bare() {
    OutfitDictionary suit;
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
    worn.set(kAccessoryPart, records::dictionary(profile["ornaments"]));
    return worn;
}

const Value& catalogue_record(int id) {
    static const Value none;
    const std::string text = std::to_string(id);
    for (const Value& record : ConfigManager::Inst()->clothes()[part_of(id)].items()) {
        if (AppUtil::table_text(record["id"]) == text) return record;
    }
    return none;
}

}  // namespace vardel::outfit
