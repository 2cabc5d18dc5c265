/*
 * Regroups a flat list of achievements by category; a reply that is not null replaces the earlier
 * grouping whole.
 */
#include "data/EventTemplate.h"

#include "data/Records.h"

namespace vardel {

void EventTemplate::init_template(const JsonValue& json) {
    if (json.is_null()) return;
    categories_ = Value::dict();
    for (const JsonValue& entry : json.elements()) {
        categories_.edit(entry["category"].as_string()).push(records::dictionary(entry));
    }
}

}  // namespace vardel
