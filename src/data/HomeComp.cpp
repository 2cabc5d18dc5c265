/*
 * Keeps the house template, shared by all players, apart from the player's own houses and scores,
 * so that a change of account resets just the latter.
 */
#include "data/HomeComp.h"

#include "data/Records.h"

namespace vardel {

void HomeComp::init_house_template(const JsonValue& json) {
    if (json.is_null()) return;
    const Value houses = records::dictionary(json);
    HouseTemplate_ = Value::array();
    // Turns keys into positions: house 1 lands at index 0. The numbers must run on without gaps,
    // since with 1, 2 and 4 the loop ends at 3.
    for (int number = 1; number <= houses.size(); ++number) {
        if (houses.has(number)) HouseTemplate_.push(houses[number]);
    }
}

void HomeComp::replace_home_info(const JsonValue& json) {
    if (json.is_null()) return;
    setCurHouse(json["cur_house"].as_string());
    setHouseUser(records::list(json["houses"]));
    setScores(records::dictionary(json["scores"]));
}

void HomeComp::forget_player() {
    HomeComp fresh;
    fresh.setHouseTemplate(std::move(HouseTemplate_));
    *this = std::move(fresh);
}

}  // namespace vardel
