// Today's flash sale.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Json.h"
#include "data/Property.h"

namespace vardel {

// Holds one sale as plain values that config fills in a single pass, so a reader sees them all
// from the same reply.
class FlashSaleInfo {
public:
    void config(const JsonValue& json);

    VARDEL_PROPERTY(int, Id);
    VARDEL_PROPERTY(int, Phase);
    VARDEL_PROPERTY(int, Type);
    /// Seconds until the sale ends.
    VARDEL_PROPERTY(std::uint32_t, Deadline);
    VARDEL_PROPERTY(int, OldPrice);
    VARDEL_PROPERTY(float, Discount);
    VARDEL_PROPERTY(int, NowPrice);
    // Ids in the order of the reply.
    VARDEL_PROPERTY(std::vector<int>, Clothes);
};

}  // namespace vardel
