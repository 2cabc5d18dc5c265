// The achievements of a timed event, grouped by category.
#pragma once

#include "core/Json.h"

namespace vardel {

class EventTemplate {
public:
    void init_template(const JsonValue& json);
    bool hasInitAchvTemplate() const { return !categories_.is_null(); }
    /// An array of {"category", "id", "goal", "type", "num"}; null when the category has none.
    const Value& fetchAchvTemplate(const Key& category) const { return categories_[category.text]; }

private:
    Value categories_;
};

}  // namespace vardel
