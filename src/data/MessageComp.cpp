/*
 * Fills the message list from a reply; an entry that is not an object leaves its item's fields
 * unchanged.
 */
#include "data/MessageComp.h"

#include "data/Records.h"

namespace vardel {

void MessageItem::init_with_json(const JsonValue& json) {
    if (!json.is_object()) return;
    id = records::long_id(json["id"]);
    type = json["type"].as_int();
    sender = json["sender"].as_string();
}

void MessageComp::init_with_json(const JsonValue& json) {
    records::replace_items(messages_, json);
}

}  // namespace vardel
