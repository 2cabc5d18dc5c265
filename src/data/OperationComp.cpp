/*
 * Keeps the state of both promotions as the replies deliver it and works out the suits beside it.
 * Recharge rewards list only garment ids, so their suits go through the catalogue; gacha prizes
 * carry their own part and group and need no lookup. Every suit starts from outfit::bare(), so a
 * part without a garment holds its nothing-worn id. A reply that is not of the expected type
 * changes nothing.
 */
#include "data/OperationComp.h"

#include <algorithm>
#include <string>

#include "core/AppUtil.h"
#include "core/ConfigManager.h"
#include "data/Records.h"
#include "engine/Log.h"

namespace vardel {

namespace {

/// A suit is made for every group up to the highest, so a wild number must not count.
constexpr int kHighestGroup = 1000;

/// The first record of the garment's part whose id text is the garment's id in decimal, or null.
const Value& listed_record(int id) {
    static const Value none;
    // to_string writes no leading zeros, so for garment 85002 a record whose id text is "085002"
    // does not match here, although outfit::catalogue_record, which compares integers, accepts it.
    const std::string text = std::to_string(id);
    for (const Value& record : ConfigManager::Inst()->clothes()[outfit::part_of(id)].items()) {
        if (AppUtil::table_text(record["id"]) == text) return record;
    }
    return none;
}

/// The catalogue says which slot an accessory takes.
OutfitDictionary suit_of(const Value& clothes) {
    OutfitDictionary suit = outfit::bare();
    for (const Value& garment : clothes.items()) {
        const int id = records::reply_int(garment);
        const Value& record = listed_record(id);
        // An id without a catalogue record is dropped, and its part keeps what bare() put there.
        if (record.is_null()) continue;
        // 75123 / 10000 is 7, so that id goes into the nested dictionary under its record's slot;
        // 25123 gives part 2 and is set on the suit itself.
        if (const int part = outfit::part_of(id); part == outfit::kAccessoryPart) {
            suit.edit(part).set(AppUtil::table_text(record["sub_part"]), id);
        } else {
            suit.set(part, id);
        }
    }
    return suit;
}

/// A prize names its own part, or its slot if it is an accessory.
std::vector<OutfitDictionary> suits_by_group(const JsonValue& prizes) {
    std::vector<OutfitDictionary> suits;
    for (const auto& [key, prize] : prizes.members()) {
        const int group = prize["group"].as_int();
        const int part = prize["part"].as_int();
        if (group < 1 || group > kHighestGroup) continue;
        // Prizes may name groups in any order: if group 3 comes first, three bare suits are made
        // and the prize goes into suits[2].
        if (group > std::ssize(suits)) suits.resize(group, outfit::bare());
        // Tested after the resize, so that a prize without a part still gives its group a suit.
        if (prize["part"].is_null()) continue;
        OutfitDictionary& suit = suits[group - 1];
        (part >= outfit::kFirstSlot ? suit.edit(outfit::kAccessoryPart) : suit).set(part, Value(key).as_int());
    }
    return suits;
}

}  // namespace

void OperationComp::init_purchase_achievement_template(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setPurchaseAchievementTemplate(records::list_by_key(json));
    // The suits share their indexes with the template's entries, so a second reply must start from
    // an empty list, not append.
    PASuits_.clear();
    for (const Value& entry : PurchaseAchievementTemplate_.items()) PASuits_.push_back(suit_of(entry["clothes"]));
}

void OperationComp::replace_purchase_achievement(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setPurchasedTotal(json["total"].as_int());
    setPurchaseAchievementUser(records::list(json["record"]));
}

bool OperationComp::has_taken_pAchievement(const std::string& id) const {
    return records::holds_text(PurchaseAchievementUser_, id);
}

int OperationComp::cur_purchase_achievement_template_index() const {
    if (!has_init_purchase_achievement_template()) return 0;
    // The number taken serves as the index. With 3 entries, 1 taken gives 1 and 3 taken gives
    // min(3, 2) = 2, the last entry; an empty template skips the min, which would give -1.
    const int taken = PurchaseAchievementUser_.size();
    return PurchaseAchievementTemplate_.empty() ? taken : std::min(taken, PurchaseAchievementTemplate_.size() - 1);
}

void OperationComp::init_gashapon_template(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setSuits(suits_by_group(json));
    setGashaponTemplate(json.to_value());
}

void OperationComp::init_costs(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setSignleCost(json["single_cost"].as_int());
    setTenCost(json["ten_cost"].as_int());
}

void OperationComp::replace_gashapon_user(const JsonValue& json) {
    if (!records::is_object(json)) return;
    setPiece(json["piece"].as_int());
    setFreePoint(static_cast<std::uint32_t>(json["free_point"].as_int64()));
    setGashaponUser(records::list(json["owned"]));
}

void OperationComp::init_extra(const JsonValue& json) {
    if (!json.is_integer()) return;
    setExtra(json.as_int(Extra_));
    log_info("<><><><><> extra == {}", Extra_);
}

bool OperationComp::has_owned_gashapon(const std::string& id) const {
    return records::holds(GashaponUser_, id);
}

void OperationComp::forget_player() {
    // Whatever is not moved into the fresh object returns to its initial value, the costs and
    // Extra included. A new per-player field is therefore reset without being named here, but a
    // new shared template must be moved across or it is lost.
    OperationComp fresh;
    fresh.setPurchaseAchievementTemplate(std::move(PurchaseAchievementTemplate_));
    fresh.setPASuits(std::move(PASuits_));
    fresh.setGashaponTemplate(std::move(GashaponTemplate_));
    fresh.setSuits(std::move(Suits_));
    *this = std::move(fresh);
}

}  // namespace vardel
