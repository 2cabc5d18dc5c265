/*
 * Works directly on a list and an unread count inside the owner's state, which box_ refers to.
 */
#include "server/Inbox.h"

namespace vardel::server {
namespace {

constexpr unsigned kCapacity = 100;

}  // namespace

void Inbox::add(Value entry) {
    if (owner_.is_made_up()) return;  // Nobody would ever empty it.
    require(!is_full(), "收件匣已滿");
    // Replaces any id that the entry brought along, so that take() can find it by the owner's
    // serial.
    entry["id"] = owner_.next_serial();
    box_["entries"].append(std::move(entry));
    increase(box_["unread"]);
}

bool Inbox::is_full() const {
    return box_["entries"].size() >= kCapacity;
}

Value Inbox::take(const Call& call) {
    // Ids are 64-bit, as the game sends them.
    require(call.body["id"].isUInt64(), kBadRequest);
    const Json::UInt64 id = call.body["id"].asUInt64();
    // The loop runs over the copy that entries() returns, so erasing from the stored list leaves
    // `entry` valid to return.
    for (const Value& entry : entries()) {
        if (!entry["id"].isUInt64() || entry["id"].asUInt64() != id) continue;
        erase(box_["entries"], entry);
        return entry;
    }
    throw Refusal(kNoSuchThing);
}

Value Inbox::read() {
    box_["unread"] = 0;
    return entries();
}

}  // namespace vardel::server
