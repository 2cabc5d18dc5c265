// A player's public profile and the outfit that she wears.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Outfit.h"
#include "data/Property.h"

namespace vardel {

class ShowComp {
public:
    void init_with_json(const JsonValue& json);

    const std::string& nickname() const { return nickname_; }
    /// The number of clothes that she owns.
    int collected() const { return collected_; }
    int competition() const { return competition_; }
    int ranking() const { return ranking_; }
    const OutfitDictionary& ondress() const { return ondress_; }
    /// The diamonds that the next change of nickname costs.
    int resetCost() const { return reset_cost_; }
    VARDEL_PROPERTY(std::string, ShowID);
    /// A friend request went to her since the profile arrived.
    VARDEL_PROPERTY(bool, Added);

private:
    std::string nickname_;
    int collected_ = 0, competition_ = 0, ranking_ = 0, reset_cost_ = 0;
    OutfitDictionary ondress_;
};

using Profiles = std::vector<std::shared_ptr<ShowComp>>;

}  // namespace vardel
