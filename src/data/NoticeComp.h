// Notices, which no reply carries yet.
#pragma once

#include "core/Json.h"

namespace vardel {

class NoticeComp {
public:
    bool init_with_json(const JsonValue& json) { return json.is_object(); }
};

}  // namespace vardel
