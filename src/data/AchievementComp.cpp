#include "data/AchievementComp.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "data/Records.h"

namespace vardel {

namespace {

constexpr int kTiersPerFamily = 100;
constexpr std::int64_t kTakenOrderFactor = 10;

/// The length of the integer conversion that begins at `at` (a "%"), flags, width, precision and length
/// included, or 0 when none begins there.
std::size_t integer_conversion(std::string_view format, std::size_t at) {
    std::size_t end = std::min(format.find_first_not_of("-+ #0", at + 1), format.size());
    const auto skip_digits = [&] { end = std::min(format.find_first_not_of("0123456789", end), format.size()); };
    skip_digits();
    if (format.substr(end, 1) == ".") {
        ++end;
        skip_digits();
    }
    for (const std::string_view length : {"hh", "h", "ll", "l"}) {
        if (format.substr(end, length.size()) == length) {
            end += length.size();
            break;
        }
    }
    return end < format.size() && std::string_view("diouxX").find(format[end]) != std::string_view::npos ? end + 1 - at
                                                                                                         : 0;
}

/// A width or precision of more than three digits, which would make a text of any size. The flags' zeros and a
/// precision's leading zeros are no part of the number: "%00010d" is ten wide.
bool oversized(std::string_view conversion) {
    std::size_t at = conversion.find_first_not_of("-+ #0", 1);
    const auto digits = [&] {
        const std::size_t end = std::min(conversion.find_first_not_of("0123456789", at), conversion.size());
        const std::size_t count = end - at;
        at = end;
        return count;
    };
    if (digits() > 3) return true;
    if (conversion.substr(at, 1) != ".") return false;
    at = std::min(conversion.find_first_not_of('0', at + 1), conversion.size());
    return digits() > 3;
}

/// One integer conversion of the goal, as printf writes it. The conversion holds a single argument and no string,
/// and its length modifier decides the type that the goal is handed in.
std::string printed(const std::string& conversion, int goal) {
    const auto print = [&](auto argument) {
        std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, conversion.c_str(), argument)), '\0');
        std::snprintf(text.data(), text.size() + 1, conversion.c_str(), argument);
        return text;
    };
    const std::string_view head = std::string_view(conversion).substr(0, conversion.size() - 1);
    if (head.ends_with("ll")) return print(static_cast<long long>(goal));
    if (head.ends_with('l')) return print(static_cast<long>(goal));
    return print(goal);
}

/// The server's text is a printf format for the goal, but only its first integer conversion is handed the goal:
/// any other conversion, which printf would give no argument or the wrong one, is copied as it stands, and "%%"
/// becomes "%".
std::string describe(std::string_view format, int goal) {
    std::string text;
    bool goal_placed = false;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format.substr(at, 2) == "%%") {
            ++at;
        } else if (format[at] == '%' && !goal_placed) {
            if (const std::size_t length = integer_conversion(format, at)) {
                const std::string conversion(format.substr(at, length));
                text += oversized(conversion) ? std::to_string(goal) : printed(conversion, goal);
                goal_placed = true;
                at += length - 1;
                continue;
            }
        }
        text += format[at];
    }
    return text;
}

bool is_taken(const AchievementItem& item) {
    return item.getStatus() == reward_status::kTaken;
}

/// A taken tier goes last even when a longer id gives an open one a higher order.
bool goes_before(const AchievementItem& a, const AchievementItem& b) {
    return is_taken(a) == is_taken(b) ? a.getOrder() < b.getOrder() : is_taken(b);
}

}  // namespace

void AchievementItem::config(const JsonValue& json) {
    setId(json.at(0).as_int());
    setGoal(json.at(1).as_int());
    setNum(json.at(2).as_int());
}

void AchievementComp::init_template(const JsonValue& json) {
    if (json.is_null()) return;
    items_.clear();
    for (const auto& [name, family] : json.members()) {
        const std::vector<JsonValue> tiers = family["list"].elements();
        for (std::size_t index = 0; index < tiers.size(); ++index) {
            AchievementItem item;
            item.config(tiers[index]);
            item.setDesc(describe(family["desc"].as_string(), item.getGoal()));
            item.setOrder(index == 0 ? 0 : item.getId());
            if (const auto earlier = find(item.getId())) {
                *earlier = item;
            } else {
                items_.push_back(std::make_shared<AchievementItem>(item));
            }
        }
    }
}

void AchievementComp::update_user_accumulated(const JsonValue& json) {
    records::replace_dictionary(accumulated_, json);
}

void AchievementComp::update_user_achieved(const JsonValue& json) {
    if (json.is_null()) return;
    new_count_ = 0;
    for (const JsonValue& id : json.elements()) {
        if (const auto item = find(id.as_int())) {
            item->setStatus(reward_status::kTakeable);
            ++new_count_;
        }
    }
}

void AchievementComp::update_user_finished(const JsonValue& json) {
    const std::vector<JsonValue> ids = json.elements();
    for (auto element = ids.rbegin(); element != ids.rend(); ++element) {
        const std::int64_t id = element->as_int();
        const auto item = find(id);
        if (!item) continue;
        item->setStatus(reward_status::kTaken);
        item->setOrder(id * kTakenOrderFactor);
        // A next tier that is itself taken keeps its place at the back, or two taken tiers in a row would put the
        // second at the front.
        if (const auto next = find(id + 1); next && !is_taken(*next)) next->setOrder(0);
    }
}

void AchievementComp::just_update_new_count(const JsonValue& json) {
    if (!json.is_null()) new_count_ = static_cast<int>(json.elements().size());
}

void AchievementComp::update_sorted_item_keys() {
    auto sorted = items_;
    sorted_ids_.clear();
    // A library sort would leave equal orders in another sequence than the one that players know.
    for (auto place = sorted.begin(); place != sorted.end(); ++place) {
        for (auto later = place + 1; later != sorted.end(); ++later) {
            if (goes_before(**later, **place)) std::iter_swap(place, later);
        }
        sorted_ids_.push_back((*place)->getId());
    }
}

std::shared_ptr<AchievementItem> AchievementComp::fetchItem(int index) const {
    return index >= 0 && index < itemCount() ? find(sorted_ids_[index]) : nullptr;
}

int AchievementComp::fetchItemIndex(int id) const {
    const auto found = std::ranges::find(sorted_ids_, id);
    return found == sorted_ids_.end() ? -1 : static_cast<int>(found - sorted_ids_.begin());
}

int AchievementComp::fetchItemAccumulate(int id) const {
    return records::reply_int(accumulated_[id / kTiersPerFamily]);
}

std::shared_ptr<AchievementItem> AchievementComp::find(std::int64_t id) const {
    const auto found = std::ranges::find(items_, id, &AchievementItem::getId);
    return found == items_.end() ? nullptr : *found;
}

}  // namespace vardel
