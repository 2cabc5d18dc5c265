// Two promotions, the cumulative-recharge rewards and the gacha machine, with the suits that they show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Outfit.h"
#include "data/Property.h"

namespace vardel {

class OperationComp {
public:
    // A "purchase achievement" is a recharge reward.
    void init_purchase_achievement_template(const JsonValue& json);
    void replace_purchase_achievement(const JsonValue& json);
    bool has_init_purchase_achievement_template() const { return !PurchaseAchievementTemplate_.is_null(); }
    bool has_taken_pAchievement(const std::string& id) const;
    int cur_purchase_achievement_template_index() const;

    void init_gashapon_template(const JsonValue& json);
    void init_costs(const JsonValue& json);
    void replace_gashapon_user(const JsonValue& json);
    void init_extra(const JsonValue& json);
    bool has_init_gashapon_template() const { return !GashaponTemplate_.is_null(); }
    bool has_owned_gashapon(const std::string& id) const;
    /// Starts afresh for another player but keeps the two templates and the suits made of them, which are the same
    /// for every player.
    void forget_player();

    VARDEL_PROPERTY(int, PurchasedTotal);
    /// An array of {"id", "goal", "clothes"}.
    VARDEL_PROPERTY(Value, PurchaseAchievementTemplate);
    /// A suit for each entry of that template.
    VARDEL_PROPERTY(std::vector<OutfitDictionary>, PASuits);
    /// An array of the ids taken.
    VARDEL_PROPERTY(Value, PurchaseAchievementUser);

    /// A suit for each prize group, group 1 first.
    VARDEL_PROPERTY(std::vector<OutfitDictionary>, Suits);
    /// From clothes id to {"id", "group", "part", "price"}.
    VARDEL_PROPERTY(Value, GashaponTemplate);
    /// An array of the clothes ids won.
    VARDEL_PROPERTY(Value, GashaponUser);
    /// Fragments held.
    VARDEL_PROPERTY(int, Piece);
    VARDEL_PROPERTY(int, Extra);
    /// Seconds until the next free draw.
    VARDEL_PROPERTY(std::uint32_t, FreePoint);
    VARDEL_PROPERTY(int, SignleCost);
    VARDEL_PROPERTY(int, TenCost);
};

}  // namespace vardel
