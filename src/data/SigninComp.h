// The seven-day calendar of clothes.
#pragma once

#include "data/Records.h"

#include "data/SigninCalendar.h"

namespace vardel {

class SigninComp : public SigninCalendar {
public:
    void init_signin7_template(const JsonValue& json) {
        read_days(json);
        test_signin7Template();
    }
    void update_signin7_info(const JsonValue& json) { read_states(json); }

    bool has_init_signin7_template() const { return !days_.is_null(); }
    /// An array of {"id", "uri"}.
    const Value& signin7_template() const { return days_; }
    int fetch_signin7_state(const Key& day) const { return records::reply_int(states_[day.text]); }
    /// A hook for debugging: unlike the newer calendar's, it logs nothing.
    void test_signin7Template() const {}
};

}  // namespace vardel
