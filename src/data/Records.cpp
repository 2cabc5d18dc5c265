/*
 * Converts reply members into kept values of a known shape, so that a wrong type becomes an empty
 * container, and searches kept lists and rankings for an id.
 */
#include "data/Records.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/LoginComp.h"

namespace vardel::records {

Value dictionary(const JsonValue& json) {
    return is_object(json) ? json.to_value() : Value::dict();
}

Value list(const JsonValue& json) {
    return is_array(json) ? json.to_value() : Value::array();
}

Value list_by_key(const JsonValue& json) {
    Value all = Value::array();
    for (const auto& [name, member] : json.members()) {
        if (!member.is_null()) all.push(member.to_value());
    }
    return all;
}

void replace_dictionary(Value& kept, const JsonValue& json) {
    if (!json.is_null()) kept = dictionary(json);
}

bool holds(const Value& array, const std::string& text) {
    for (const Value& item : array.items()) {
        // The type is tested first so that only texts and integers are compared: the number 30012
        // matches "30012".
        if ((item.is_string() || item.is_int()) && item.as_string() == text) return true;
    }
    return false;
}

bool holds_text(const Value& array, const std::string& text) {
    return std::ranges::any_of(array.items(),
                               [&](const Value& item) { return item.is_string() && item.as_string() == text; });
}

int own_rank(const JsonValue& ranking) {
    const std::string& own_id = DataManager::Inst()->getLogin()->obtain_sid();
    // Scanning from the end makes the last match win: own entries at 0 and 2 give 2. An empty
    // ranking starts at -1 and skips the loop, and a search without a match also ends at -1.
    int rank = ranking.size() - 1;
    while (rank >= 0 && (ranking.at(rank).is_null() || ranking.at(rank)["id"].as_string() != own_id)) --rank;
    return rank;
}

}  // namespace vardel::records
