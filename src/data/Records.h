// How the components turn the members of a reply into what they keep, and look things up in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Json.h"

namespace vardel::records {

// Unlike JsonValue's own tests, these do not count null.
inline bool is_object(const JsonValue& json) {
    return !json.is_null() && json.is_object();
}
inline bool is_array(const JsonValue& json) {
    return !json.is_null() && json.is_array();
}

// Empty for a member that is absent or of another type.
Value dictionary(const JsonValue& json);
Value list(const JsonValue& json);
/// An object's members as an array, in byte-wise order of their names.
Value list_by_key(const JsonValue& json);
/// Replaces `kept` whole by the member as a dictionary (empty unless it is an object), unless the member is null.
void replace_dictionary(Value& kept, const JsonValue& json);
/// A value kept from a reply, read as the reply's own member would be: a number only from a number or a flag, a text
/// only from a text; anything else is 0 or empty.
inline int reply_int(const Value& kept) {
    return JsonValue(kept).as_int();
}
inline std::string reply_text(const Value& kept) {
    return JsonValue(kept).as_string();
}
/// True for true or a number other than 0; a text, whatever it says, is false.
inline bool reply_flag(const Value& kept) {
    return JsonValue(kept).as_bool();
}
/// The id of a mail, a message or a note.
inline std::uint64_t long_id(const JsonValue& json) {
    return json.as_uint64();
}

/// Numbers in the array compare by their decimal text (the gacha's owned list holds ids as numbers).
bool holds(const Value& array, const std::string& text);
/// Only a text of the array counts, as the lists of ids taken or asked are lists of texts.
bool holds_text(const Value& array, const std::string& text);

/// An empty element when the index is out of range.
template <class T>
T element(const std::vector<T>& all, int index) {
    const auto position = static_cast<std::size_t>(index);
    return position < all.size() ? all[position] : T{};
}

/// Replaces `kept` by a record for each element. A missing array empties it; another type changes nothing.
template <class Item>
void replace_items(std::vector<Item>& kept, const JsonValue& json) {
    if (!json.is_array()) return;
    kept.clear();
    for (const JsonValue& entry : json.elements()) kept.emplace_back().init_with_json(entry);
}

/// A new record, filled by its own reading function.
template <class Item>
std::shared_ptr<Item> build(void (Item::*read)(const JsonValue&), const JsonValue& json) {
    auto item = std::make_shared<Item>();
    ((*item).*read)(json);
    return item;
}

/// The position of the player's own entry in a ranking, or -1. Null entries count, and the last match wins.
int own_rank(const JsonValue& ranking);

/// A record for each entry of a ranking that is not null.
template <class Item>
std::vector<std::shared_ptr<Item>> ranked(void (Item::*read)(const JsonValue&), const JsonValue& ranking) {
    std::vector<std::shared_ptr<Item>> all;
    for (const JsonValue& entry : ranking.elements()) {
        if (!entry.is_null()) all.push_back(build(read, entry));
    }
    return all;
}

}  // namespace vardel::records
