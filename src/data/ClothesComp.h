// The wardrobe: what the player owns, the outfit she saved and the one she is trying on.
#pragma once

#include <string>

#include "data/Outfit.h"

namespace vardel {

class ClothesComp {
public:
    void init_with_json(const JsonValue& json);
    /// Adds an array of ids to the owned clothes.
    void update_clothes(const JsonValue& json);
    /// Takes the saved outfit from the player's profile, and starts the working outfit from it.
    void init_dressed(const JsonValue& json);

    bool is_owned(const std::string& part, int id) const;
    bool is_owned(int part, int id) const { return is_owned(std::to_string(part), id); }
    const OutfitDictionary& dress() const { return dress_; }
    /// The working outfit, which screens change in place.
    OutfitDictionary& MyClothesTemp() { return working_; }
    void copy_clothesTemp(const OutfitDictionary& source);

    /// The owned clothes have arrived.
    bool initialised = false;

private:
    Value owned_;
    OutfitDictionary dress_, working_;
};

}  // namespace vardel
