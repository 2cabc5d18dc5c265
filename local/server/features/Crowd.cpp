// The made-up players, so that friends, rankings and duels have someone in them.
#include "server/Feature.h"
#include "server/Suits.h"

namespace vardel::server {
namespace {

void equip(Call& call, Player& player, int seed) {
    const Value& most = rules("crowd")["most"];
    Random random(seed);
    const int suit_count = random.between(1, most["suits"].asInt());
    const auto suits = make_suits(call.world.catalogue, seed, suit_count, PriceType::Coins);
    player["clothes"] = array();
    // She ends up in the first suit, which is the most complete.
    for (auto suit = suits.rbegin(); suit != suits.rend(); ++suit) player.wear(*suit);
    player["rating"]["1"] = random.between(1, most["stars"].asInt());
    player["duel"]["score"] = random.between(0, most["duel_score"].asInt());
}

// Done at every start, since the catalogue may have changed.
void gather_crowd(Call& call) {
    for (const Value& nickname : rules("crowd")["nicknames"]) {
        Player* player = call.find_by_nickname(nickname.asString());
        if (!player) player = &call.add_player(object({{"nickname", nickname}, {"made_up", true}}));
        const Value worn = player->outfit().ids();
        if (player->is_made_up() && (worn.empty() || worn != (*player)["outfit"])) {
            equip(call, *player, to_int(player->id()));
        }
    }
}

const Registration kCrowd({.on_start = gather_crowd});

}  // namespace
}  // namespace vardel::server
