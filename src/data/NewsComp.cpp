/*
 * Copies the counters of a news poll into fields of the same names; a null reply keeps the last
 * values.
 */
#include "data/NewsComp.h"

#include "data/Records.h"

namespace vardel {

void NewsComp::init_with_json(const JsonValue& json) {
    // Pairs each key with a pointer to its field, so another integer counter needs a row here
    // besides its field.
    constexpr std::pair<const char*, int NewsComp::*> kCounters[] = {
        {"C", &NewsComp::C},     {"EL1", &NewsComp::EL1}, {"EL2", &NewsComp::EL2}, {"I", &NewsComp::I},
        {"M", &NewsComp::M},     {"P", &NewsComp::P},     {"PA", &NewsComp::PA},   {"S7", &NewsComp::S7},
        {"S30", &NewsComp::S30}, {"SC", &NewsComp::SC},   {"DS", &NewsComp::DS},   {"T", &NewsComp::T},
        {"TS", &NewsComp::TS},   {"W", &NewsComp::W},     {"A", &NewsComp::A},
    };
    if (json.is_null()) return;
    // A bool, so it cannot join the table of int members.
    O = json["O"].as_bool();
    for (const auto& [key, counter] : kCounters) this->*counter = json[key].as_int();
}

}  // namespace vardel
