// The ranking of all players by their collections.
#pragma once

#include "data/ShowComp.h"

namespace vardel {

class RankingComp {
public:
    void init_with_json(const JsonValue& json);
    const Profiles& ranking() const { return ranking_; }
    /// The player's position from 0; -1 when she is not listed.
    VARDEL_PROPERTY(int, SelfRank);

private:
    Profiles ranking_;
};

}  // namespace vardel
