// The wardrobe's rules on an outfit and the catalogue, apart from any screen: what a tap on a card changes, what
// the list shows, what the worn items still cost, and what may not be bought.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ClothesComp.h"
#include "data/Outfit.h"

namespace vardel::wardrobe {

/// How a wardrobe was opened. It decides the button beside the back button, the task box and the way back.
enum class Mode { Task = 1, Free = 2, Mystery = 3, Tryst = 4, Duel = 5, Sale = 6 };

/// A catalogue item's "type".
enum class Currency { Coin = 1, Diamond = 2, Fragment = 3, NotSold = 10 };

constexpr int kFirstPart = 1, kLastPart = 9;
constexpr int kTop = 3, kTrousers = 4, kShoes = 6, kMakeup = 9;
/// "sub_part" of a top that is a one-piece dress.
constexpr int kDress = 1;
/// Slots 13 and 14 cannot be worn with slot 20.
constexpr int kExclusiveSlot = 20, kFirstSharedSlot = 13, kSecondSharedSlot = 14;
constexpr int kEmptySlot = outfit::nothing_worn(outfit::kAccessoryPart);

/// A catalogue value, read as the figure's drawing reads it wherever the wardrobe looks: only a text counts, as its
/// leading decimal integer; any other value is 0 or empty.
int item_int(const Value& item, std::string_view key);
std::string item_text(const Value& item, std::string_view key);

/// The working outfit's id for a part, or for part 7 that of the slot.
int worn_id(const OutfitDictionary& suit, int part, int slot);
bool is_worn(const OutfitDictionary& suit, const Value& item);

/// What a tap on a card did.
struct Tap {
    bool took_off = false;
    /// The id to redraw: the item's, or the part's nothing-worn id.
    int shown = 0;
    /// The accessory taken off, or 0.
    int removed_accessory = 0;
};
/// Puts the item on, or takes it off when it is worn, keeping the dress and slot rules.
Tap tap_item(OutfitDictionary& suit, const Value& item, const Value& catalogue);

/// The cards of a part: what she owns and what is on sale, in catalogue order.
Value listed_items(const Value& catalogue, int part, const ClothesComp& owned);
/// Of those, the ones that share a tag with the task, and those without tags.
Value filtered_items(const Value& catalogue, int part, const ClothesComp& owned, const std::vector<int>& tags);

/// What the worn, unowned items on sale cost in one currency.
struct Payable {
    int id;
    int cost;
};
std::vector<Payable> payable_items(const Value& catalogue, const OutfitDictionary& suit, const ClothesComp& owned,
                                   Currency currency);
/// What the items cost together.
int total_cost(const std::vector<Payable>& items);
int price_sum(const Value& catalogue, const OutfitDictionary& suit, const ClothesComp& owned, Currency currency);
/// "id_cost;" for each diamond item that a save buys.
std::string purchase_log(const Value& catalogue, const OutfitDictionary& suit, const ClothesComp& owned);

/// Something is worn that she does not own; price and sale play no part.
bool wears_unowned(const OutfitDictionary& suit, const ClothesComp& owned);
/// Something is worn at all.
bool wears_anything(const OutfitDictionary& suit);
/// Every part and slot with nothing on.
void strip(OutfitDictionary& suit);

/// The toast that keeps a challenge from starting, or empty when it may start. `ready` is false for a top whose
/// "sub_part" is neither a dress nor a plain top, which lets nothing happen.
struct StartCheck {
    bool ready = false;
    std::string problem;
};
StartCheck check_start(const OutfitDictionary& suit, const Value& catalogue);

/// A worn item that cannot be bought now: locked by phase, never sold, or for fragments she cannot pay. The rules are
/// tried in that order, and `fragment_sum` is taken only for an unowned fragment item that the others let pass.
bool must_send_back(const Value& item, int part, int player_phase, const ClothesComp& owned, int fragments,
                    const std::function<int()>& fragment_sum);

}  // namespace vardel::wardrobe
