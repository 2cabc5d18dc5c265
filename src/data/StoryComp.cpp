/*
 * Keeps two dictionaries of chapter states, each replaced by its own reply, and reads the first to
 * tell whether a chapter is cleared.
 */
#include "data/StoryComp.h"

#include "data/Records.h"

namespace vardel {

void StoryComp::init_with_json(const JsonValue& json) {
    records::replace_dictionary(progress_, json);
}

void StoryComp::replace_story2_user(const JsonValue& json) {
    records::replace_dictionary(paid_states_, json);
}

bool StoryComp::has_passed(const Key& chapter) const {
    return records::holds_text(story_achievments(chapter), "-1");
}

}  // namespace vardel
