/*
 * Stores what is open and how far the player is as two separate dictionaries, each with its own
 * reply.
 */
#include "data/MysteryComp.h"

#include "data/Records.h"

namespace vardel {

void MysteryComp::init_precondition(const JsonValue& json) {
    records::replace_dictionary(preconditions_, json);
}

void MysteryComp::update_user_data(const JsonValue& json) {
    records::replace_dictionary(user_data_, json);
}

void MysteryComp::forget_player() {
    MysteryComp fresh;
    // Moves the inherited template alone, so the player's dictionaries start out null.
    static_cast<EventTemplate&>(fresh) = std::move(*this);
    *this = std::move(fresh);
}

}  // namespace vardel
