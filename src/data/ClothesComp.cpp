/*
 * Holds the owned ids in lists by part, next to the saved outfit and a working copy of it.
 */
#include "data/ClothesComp.h"

#include <algorithm>

#include "data/Records.h"

namespace vardel {

void ClothesComp::init_with_json(const JsonValue& json) {
    if (!records::is_object(json)) return;
    owned_ = json.to_value();
    initialised = true;
}

void ClothesComp::update_clothes(const JsonValue& json) {
    for (const JsonValue& element : json.elements()) {
        // An id of 0 is skipped; others are filed under the part that outfit::part_of derives from
        // them.
        if (const int id = element.as_int()) owned_.edit(outfit::part_of(id)).push(id);
    }
}

void ClothesComp::init_dressed(const JsonValue& json) {
    if (!records::is_object(json)) return;
    dress_ = outfit::from_profile(json);
    copy_clothesTemp(dress_);
}

bool ClothesComp::is_owned(const std::string& part, int id) const {
    return std::ranges::any_of(owned_[part].items(),
                               [id](const Value& owned) { return owned.is_int() && owned.as_int() == id; });
}

void ClothesComp::copy_clothesTemp(const OutfitDictionary& source) {
    // Anything but a dictionary becomes an empty one, so the working outfit stays a dictionary
    // here.
    working_ = source.is_dict() ? source : Value::dict();
}

}  // namespace vardel
