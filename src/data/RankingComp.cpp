/*
 * Turns a ranking reply into profiles and the player's own position, and keeps the previous ones
 * unless the reply is an array.
 */
#include "data/RankingComp.h"

#include "data/Records.h"

namespace vardel {

void RankingComp::init_with_json(const JsonValue& json) {
    if (!records::is_array(json)) return;
    ranking_ = records::ranked(&ShowComp::init_with_json, json);
    setSelfRank(records::own_rank(json));
}

}  // namespace vardel
