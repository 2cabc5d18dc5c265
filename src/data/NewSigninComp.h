// The newer seven-day calendar, of currencies and clothes.
#pragma once

#include "data/Records.h"

#include "data/SigninCalendar.h"

namespace vardel {

class NewSigninComp : public SigninCalendar {
public:
    void init_newsignin7_template(const JsonValue& json);
    void update_newsignin7_info(const JsonValue& json) { read_states(json); }

    bool has_init_newsignin7_template() const { return !days_.is_null(); }
    /// An array of {"type", "rewards"}: amounts on a "wealth" day, an array of ids on a "clothes" day.
    const Value& newsignin7_template() const { return days_; }
    const Value& newsignin7_info() const { return states_; }
    int fetch_newsignin7_state(const Key& day) const { return records::reply_int(states_[day.text]); }
    /// Logs what the "wealth" days give.
    void test_newsignin7Template() const;
};

}  // namespace vardel
