/*
 * Replaces the whole table of ratings with each reply instead of merging into it.
 */
#include "data/MissionComp.h"

#include "data/Records.h"

namespace vardel {

void MissionComp::init_with_json(const JsonValue& json) {
    ratings_ = records::dictionary(json);
}

}  // namespace vardel
