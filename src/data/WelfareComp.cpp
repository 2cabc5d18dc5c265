/*
 * Turns replies into fresh lists of milestones and tasks and answers lookups by position or id.
 * Each update rebuilds its list whole, so records handed out earlier no longer follow it; a null
 * reply changes nothing.
 */
#include "data/WelfareComp.h"

#include <algorithm>
#include <functional>

#include "data/Records.h"

namespace vardel {

void WelfareStatisItem::config(const JsonValue& json) {
    id = json["id"].as_string();
    goal = json["goal"].as_int();
    status = json["status"].as_int();
    type = json["type"].as_string();
    num = json["num"].as_int();
}

void WelfareItem::config(const JsonValue& json) {
    // The base version is hidden, not virtual, so it must be called by name to fill the shared
    // fields.
    WelfareStatisItem::config(json);
    name = json["name"].as_string();
    progress = json["progress"].as_int();
}

void WelfareComp::update_statis(const JsonValue& json) {
    if (json.is_null()) return;
    total_progress_ = json["total_progress"].as_int();
    milestones_.clear();
    // The reply numbers milestones from "1", while the list counts from 0: key "2" lands at index
    // 1.
    for (int number = 1; number <= kMilestones; ++number) {
        milestones_.push_back(records::build(&WelfareStatisItem::config, json[std::to_string(number)]));
    }
}

void WelfareComp::update_items(const JsonValue& json) {
    if (json.is_null()) return;
    tasks_.clear();
    for (const auto& [key, task] : json.members()) tasks_.push_back(records::build(&WelfareItem::config, task));
    // Highest status first; being stable, the sort leaves tasks of equal status in the order of
    // the reply.
    std::ranges::stable_sort(tasks_, std::greater(), &WelfareItem::status);
}

std::shared_ptr<WelfareStatisItem> WelfareComp::fetchStatisItem(int index) const {
    return records::element(milestones_, index);
}

std::shared_ptr<WelfareStatisItem> WelfareComp::fetchStatisItemWithId(const std::string& key) const {
    for (int index = 0; index < kMilestones; ++index) {
        // The key is compared as text, so "3" finds index 2, while "0" or "03" falls through to
        // null.
        if (key == std::to_string(index + 1)) return fetchStatisItem(index);
    }
    return nullptr;
}

std::shared_ptr<WelfareItem> WelfareComp::fetchWelfareItem(int index) const {
    return records::element(tasks_, index);
}

std::shared_ptr<WelfareItem> WelfareComp::fetchWelfareItemWithId(const std::string& id) const {
    const auto task = std::ranges::find(tasks_, id, &WelfareItem::id);
    return task == tasks_.end() ? nullptr : *task;
}

int WelfareComp::getNewCount() const {
    return static_cast<int>(std::ranges::count(milestones_, reward_status::kTakeable, &WelfareStatisItem::status) +
                            std::ranges::count(tasks_, reward_status::kTakeable, &WelfareItem::status));
}

}  // namespace vardel
