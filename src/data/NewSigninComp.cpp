/*
 * Loads the calendar's template and then logs its currency rewards; a null reply leaves the
 * earlier days as they were.
 */
#include "data/NewSigninComp.h"

#include "engine/Log.h"

namespace vardel {

void NewSigninComp::init_newsignin7_template(const JsonValue& json) {
    if (json.is_null()) return;
    read_days(json);
    test_newsignin7Template();
}

void NewSigninComp::test_newsignin7Template() const {
    // The key in the reply, then the label in the log.
    constexpr std::pair<const char*, const char*> kLabels[] = {
        {"piece", "pice"}, {"energy", "energy"}, {"diam", "diam"}, {"coin", "coin"}};
    for (const Value& day : days_.items()) {
        // On other days the rewards need not be amounts by name: a "clothes" day has an array of
        // ids.
        if (records::reply_text(day["type"]) != "wealth") continue;
        for (const auto& [kind, label] : kLabels) log_info("{} == {}", label, records::reply_int(day["rewards"][kind]));
    }
}

}  // namespace vardel
