/*
 * Fills a profile from a reply, joining clothes and ornaments into one outfit; anything but an
 * object leaves it as it was.
 */
#include "data/ShowComp.h"

#include "data/Records.h"

namespace vardel {

void ShowComp::init_with_json(const JsonValue& json) {
    if (!records::is_object(json)) return;
    nickname_ = json["nickname"].as_string();
    collected_ = json["collected"].as_int();
    competition_ = json["competition"].as_int();
    ranking_ = json["ranking"].as_int();
    ondress_ = outfit::from_profile(json);
    reset_cost_ = json["reset"].as_int();
    setShowID(json["id"].as_string());
    // Not part of the reply: reading a profile again clears the mark.
    setAdded(false);
}

}  // namespace vardel
