// The stars earned on each company task.
#pragma once

#include "data/Records.h"

namespace vardel {

class MissionComp {
public:
    void init_with_json(const JsonValue& json);
    /// From task id to stars; null before the first reply.
    const Value& cmpleted_mission() const { return ratings_; }
    int mission_rating(const Key& id) const { return records::reply_int(ratings_[id.text]); }

private:
    Value ratings_;
};

}  // namespace vardel
