// The houses, and the best scores of the mini-games played there.
#pragma once

#include <string>

#include "core/Json.h"
#include "data/Property.h"

namespace vardel {

class HomeComp {
public:
    void init_house_template(const JsonValue& json);
    void replace_home_info(const JsonValue& json);
    /// Starts afresh for another player but keeps the template, which is the same for every player.
    void forget_player();
    bool has_init_house_template() const { return !HouseTemplate_.is_null(); }

    VARDEL_PROPERTY(std::string, CurHouse);
    /// An array of {"id", "cost_type", "cost_value"}.
    VARDEL_PROPERTY(Value, HouseTemplate);
    /// An array of the ids owned, as texts.
    VARDEL_PROPERTY(Value, HouseUser);
    /// From game, "1" to "3", to score.
    VARDEL_PROPERTY(Value, Scores);
};

}  // namespace vardel
