/*
 * Stores the calendar's days as a list and its states as a dictionary; a null member keeps the
 * earlier value.
 */
#include "data/SigninCalendar.h"

#include "data/Records.h"

namespace vardel {

void SigninCalendar::read_days(const JsonValue& json) {
    if (!json.is_null()) days_ = records::list_by_key(json);
}

void SigninCalendar::read_states(const JsonValue& json) {
    records::replace_dictionary(states_, json);
}

}  // namespace vardel
