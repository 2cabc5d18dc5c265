// The player's current date.
#pragma once

#include <memory>
#include <string>

#include "data/EventTemplate.h"
#include "data/Property.h"

namespace vardel {

struct TrystUserdata {
    static std::shared_ptr<TrystUserdata> create(const JsonValue& json);

    int status = 0;
    /// The key of its dialogue.
    std::string id;
    int seconds_span = 0;
    int left_time = 0;
};

class TrystComp : public EventTemplate {
public:
    void update_user_data(const JsonValue& json);
    /// Starts afresh for another player but keeps the template, which is the same for every player.
    void forget_player();
    /// Null until it arrives.
    VARDEL_PROPERTY(std::shared_ptr<TrystUserdata>, UserData);
};

}  // namespace vardel
