// The secretary, who gives the player one reminder chosen from the news.
#pragma once

#include <optional>
#include <string>

#include "data/Property.h"

namespace vardel {

class Notice {
public:
    /// A notice with neither key nor text.
    static Notice create() { return {}; }
    /// "signin", "social", "mission" or "story".
    VARDEL_PROPERTY(std::string, Name);
    /// What the secretary says.
    VARDEL_PROPERTY(std::string, Desc);
};

class NoticeManager {
public:
    static NoticeManager* Inst();
    Notice fetch_notice() const;
    /// The reminder to sign in, while that is due.
    std::optional<Notice> fetch_prior_notice() const;
    /// One of the everyday reminders that apply, at random.
    Notice fetch_second_notice() const;
};

}  // namespace vardel
