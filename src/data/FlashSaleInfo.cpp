/*
 * Overwrites the sale's values from a reply, or keeps them all when it is not an object.
 */
#include "data/FlashSaleInfo.h"

#include "data/Records.h"

namespace vardel {

void FlashSaleInfo::config(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setId(json["id"].as_int());
    setPhase(json["phase"].as_int());
    setType(json["type"].as_int());
    // Read as 64 bits, so that values above the signed 32-bit range survive the conversion.
    setDeadline(static_cast<std::uint32_t>(json["deadline"].as_int64()));
    setOldPrice(json["old_price"].as_int());
    setDiscount(static_cast<float>(json["discount"].as_double()));
    setNowPrice(json["now_price"].as_int());
    // The ids are appended below, so a second reply would otherwise add to the first.
    Clothes_.clear();
    for (const JsonValue& id : json["clothes"].elements()) Clothes_.push_back(id.as_int());
}

}  // namespace vardel
