// Progress in the ordinary chapters and in the paid ones ("story2"). Chapters count from 0.
#pragma once

#include "data/Records.h"

namespace vardel {

class StoryComp {
public:
    /// Any other state of a paid chapter means bought and not yet cleared.
    static constexpr int kNotBought = 0, kCleared = -1;

    void init_with_json(const JsonValue& json);
    void replace_story2_user(const JsonValue& json);

    bool has_init_story() const { return !progress_.is_null(); }
    bool has_init_story2() const { return !paid_states_.is_null(); }
    const Value& cmpleted_story() const { return progress_; }
    /// An array of the endings reached, with "-1" once the chapter is cleared; null for a chapter not played.
    const Value& story_achievments(const Key& chapter) const { return progress_[chapter.text]; }
    bool has_passed(const Key& chapter) const;
    int story2_state(const Key& chapter) const { return records::reply_int(paid_states_[chapter.text]); }

private:
    Value progress_, paid_states_;
};

}  // namespace vardel
