// The player's currencies, energy and company progress.
#pragma once

#include <cstdint>

#include "data/Property.h"
#include "data/Records.h"

namespace vardel {

class PlayerComp {
public:
    /// Energy comes back by itself up to this.
    static constexpr int kFullEnergy = 100;

    void init_with_json(const JsonValue& json);
    void init_custom(const JsonValue& json);

    bool hasCommitIdentity() const { return identity == kIdentityCommitted; }
    /// The stars held in a company phase.
    int ratings(int of_phase) const { return records::reply_int(rating[of_phase]); }
    int total_ratings() const;
    /// The tutorial step reached.
    VARDEL_PROPERTY(int, Guide);

    std::int64_t update = 0;
    int energy = 0;
    /// Seconds to the next point of energy.
    int left = 0;
    int coin = 0;
    int gold = 0;
    int diam = 0;
    /// The newest task, counted over all phases.
    int mission = 0;
    int phase = 0;
    Value rating;
    int mystery = 0;
    int identity = 0;

    // What a task, a mystery event, a tryst and a chapter cost.
    int mission_c = 0, mystery_c = 0, tryst_c = 0, story_c = 0;
    int story_vip_b = 0;
    /// The reward for the identity form.
    int identity_r = 0;

private:
    static constexpr int kIdentityCommitted = 2;
};

}  // namespace vardel
