/*
 * Builds outfits from a shuffled stock of catalogue items. The seed fixes the order, and each suit
 * removes what it uses before the next is made, which keeps items from repeating. A small
 * catalogue gives fewer or smaller suits.
 */
#include "server/Suits.h"

#include <algorithm>

#include "server/Random.h"
#include "server/Rules.h"

namespace vardel::server {
namespace {

constexpr std::size_t kSuitSize = 8;

// Takes the suit's items out of `stock`.
Outfit take_suit(const Catalogue& catalogue, std::vector<const Item*>& stock, PriceType preferred) {
    const std::vector<int> style = stock.front()->tags;
    // A copy, so that sorting leaves the stock's shuffled order alone and erasing from the stock
    // does not disturb the loop. The stable sort keeps that order among equals.
    auto candidates = stock;
    std::ranges::stable_sort(candidates, std::greater(), [&](const Item* item) {
        const bool in_style = std::ranges::find_first_of(item->tags, style) != item->tags.end();
        const bool essential = contains(rules("wardrobe")["starter_parts"], item->slot);
        // Compared from left to right: an essential item of another price type beats a preferred
        // one in style that is not essential.
        return std::tuple(essential, item->type == preferred, in_style);
    });
    Outfit suit(catalogue);
    for (const Item* item : candidates) {
        if (suit.by_slot().size() == kSuitSize) break;
        if (!suit.has_room_for(*item)) continue;
        suit.wear(*item);
        std::erase(stock, item);
    }
    return suit;
}

}  // namespace

std::vector<Outfit> make_suits(const Catalogue& catalogue, int seed, int count, PriceType preferred,
                               int highest_phase) {
    const Value& reserved = rules("wardrobe")["tutorial_items"];
    auto stock =
        catalogue.where([&](const Item& item) { return !contains(reserved, item.id) && item.phase <= highest_phase; });
    Random(seed).shuffle(stock);
    std::vector<Outfit> suits;
    while (std::ssize(suits) < count && !stock.empty()) suits.push_back(take_suit(catalogue, stock, preferred));
    return suits;
}

Value suit_ids(const Catalogue& catalogue, int seed, PriceType preferred, int highest_phase) {
    const auto suits = make_suits(catalogue, seed, 1, preferred, highest_phase);
    return suits.empty() ? array() : suits.front().ids();
}

}  // namespace vardel::server
