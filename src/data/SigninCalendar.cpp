#include "data/SigninCalendar.h"

#include "data/Records.h"

namespace vardel {

void SigninCalendar::read_days(const JsonValue& json) {
    if (records::is_object(json)) days_ = records::list_by_key(json);
}

void SigninCalendar::read_states(const JsonValue& json) {
    records::replace_dictionary(states_, json);
}

}  // namespace vardel
