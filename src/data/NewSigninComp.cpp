#include "data/NewSigninComp.h"

#include "engine/Log.h"

namespace vardel {

void NewSigninComp::init_newsignin7_template(const JsonValue& json) {
    if (json.is_null()) return;
    read_days(json);
    test_newsignin7Template();
}

void NewSigninComp::test_newsignin7Template() const {
    constexpr std::pair<const char*, const char*> kLabels[] = {
        {"piece", "pice"}, {"energy", "energy"}, {"diam", "diam"}, {"coin", "coin"}};
    for (const Value& day : days_.items()) {
        if (day["type"].as_string() != "wealth") continue;
        for (const auto& [kind, label] : kLabels) log_info("{} == {}", label, day["rewards"][kind].as_int());
    }
}

}  // namespace vardel
