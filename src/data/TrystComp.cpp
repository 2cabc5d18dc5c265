/*
 * Turns a reply into a new date record and puts it in place of the old one; a null reply leaves
 * the current date standing.
 */
#include "data/TrystComp.h"

#include "data/Records.h"

namespace vardel {

std::shared_ptr<TrystUserdata> TrystUserdata::create(const JsonValue& json) {
    return std::make_shared<TrystUserdata>(TrystUserdata{.status = json["status"].as_int(),
                                                         .id = json["id"].as_string(),
                                                         .seconds_span = json["seconds_span"].as_int(),
                                                         .left_time = json["left_time"].as_int()});
}

void TrystComp::update_user_data(const JsonValue& json) {
    if (!json.is_null()) setUserData(TrystUserdata::create(json));
}

void TrystComp::forget_player() {
    // The template is moved into a blank object that then replaces this one, so whatever TrystComp
    // itself holds returns to its default.
    TrystComp fresh;
    static_cast<EventTemplate&>(fresh) = std::move(*this);
    *this = std::move(fresh);
}

}  // namespace vardel
