/*
 * Copies the player's numbers out of two replies, one with her state and one with costs, and adds
 * up her stars. A null or non-object reply leaves all fields alone, while an object overwrites
 * every field that its reader covers.
 */
#include "data/PlayerComp.h"

#include "data/Records.h"

namespace vardel {

void PlayerComp::init_with_json(const JsonValue& json) {
    if (!records::is_object(json)) return;
    update = json["update"].as_int64();
    energy = json["energy"].as_int();
    left = json["left"].as_int();
    coin = json["coin"].as_int();
    gold = json["gold"].as_int();
    diam = json["diam"].as_int();
    mission = json["mission"].as_int();
    phase = json["phase"].as_int();
    rating = records::dictionary(json["rating"]);
    mystery = json["mystery"].as_int();
    identity = json["identity"].as_int();
    setGuide(json["guide"].as_int());
}

void PlayerComp::init_custom(const JsonValue& json) {
    if (!records::is_object(json)) return;
    mission_c = json["mission_c"].as_int();
    mystery_c = json["mystery_c"].as_int();
    tryst_c = json["tryst_c"].as_int();
    story_c = json["story_c"].as_int();
    story_vip_b = json["story_vip_b"].as_int();
    identity_r = json["identity_r"].as_int();
}

int PlayerComp::total_ratings() const {
    std::int64_t total = 0;
    // Summed in 64 bits so that adding many int values cannot overflow on the way. Phases with 12
    // and 9 stars give 21; a rating that is a text adds 0.
    for (const auto& [key, stars] : rating.entries()) total += records::reply_int(stars);
    return Value(total).as_int();
}

}  // namespace vardel
