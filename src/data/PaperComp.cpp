/*
 * Reads notes from a reply, which replaces the whole list, and removes single notes by id.
 */
#include "data/PaperComp.h"

#include <algorithm>

#include "data/Records.h"

namespace vardel {

void PaperItem::init_with_json(const JsonValue& json) {
    if (!json.is_object()) return;
    id = records::long_id(json["id"]);
    sender = json["sender"].as_string();
    sender_name = json["sender_name"].as_string();
    content = json["content"].as_string();
}

void PaperComp::init_with_json(const JsonValue& json) {
    records::replace_items(papers_, json);
}

void PaperComp::delete_paper(std::uint64_t id) {
    const auto paper = std::ranges::find(papers_, id, &PaperItem::id);
    // An id that is not in the list changes nothing; otherwise only the first match goes.
    if (paper != papers_.end()) papers_.erase(paper);
}

}  // namespace vardel
