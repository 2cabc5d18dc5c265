// How clothes ids and outfit dictionaries are laid out.
#pragma once

#include "core/Json.h"

namespace vardel {

/// From a part's number to the id worn there; under "7", a dictionary from slot to id.
using OutfitDictionary = Value;

namespace outfit {

constexpr int kAccessoryPart = 7, kEffectPart = 10;
constexpr int kFirstSlot = 11, kLastSlot = 20;
constexpr int kIdsPerPart = 10000;

constexpr int part_of(int id) {
    return id / kIdsPerPart;
}
constexpr int nothing_worn(int part) {
    return part * kIdsPerPart;
}

/// Every part, the effect included, and every accessory slot with nothing on.
OutfitDictionary bare();
/// The "ondress" of a profile with its "ornaments" as the accessories.
OutfitDictionary from_profile(const JsonValue& profile);
/// The catalogue's first record of a garment among those of `part`, its id read as an integer, as the figure is drawn
/// by it: "085002" is the garment 85002. Null when there is none.
const Value& catalogue_record(int part, int id);
/// The same among the records of the garment's own part.
const Value& catalogue_record(int id);

}  // namespace outfit

}  // namespace vardel
