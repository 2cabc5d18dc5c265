// The gacha machine, and exchanging fragments for its prizes.
#include "server/Feature.h"
#include "server/Suits.h"

#include <algorithm>

namespace vardel::server {
namespace {

constexpr int kManyDraws = 10;

// By clothes id.
Value prizes(Call& call) {
    // The suits are made anew on each call from a fixed seed. While the rules and the catalogue
    // stay the same, the machine, the owned list and the exchange therefore agree on the prizes.
    const Value& gacha = rules("gacha");
    Value table = object();
    int group = 0;
    for (const Outfit& suit :
         make_suits(call.world.catalogue, gacha["seed"].asInt(), gacha["suits"].asInt(), PriceType::Fragments)) {
        ++group;
        for (const auto& [slot, item] : suit.by_slot()) {
            const std::string id = std::to_string(item->id);
            // An item that is sold for fragments keeps its own cost, and any other takes the
            // common exchange price.
            const int price = item->type == PriceType::Fragments ? item->cost : gacha["exchange_price"].asInt();
            table[id] = object({{"id", id}, {"group", group}, {"part", slot}, {"price", price}});
        }
    }
    return table;
}

Time seconds_to_free_draw(Call& call) {
    // A player who never drew has no "free_at", which reads as 0 and so lies in the past: her
    // first draw is free.
    return std::max<Time>(call.player()["gacha"]["free_at"].asInt64() - call.now, 0);
}

Value gacha_record(Call& call) {
    Value owned = array();
    for (const Value& prize : prizes(call)) {
        if (const int id = to_int(prize["id"]); call.player().owns(id)) owned.append(id);
    }
    return object({{"piece", call.player()["piece"]}, {"free_point", seconds_to_free_draw(call)}, {"owned", owned}});
}

// Clothes that she already has turn into fragments.
Value draw(Call& call, bool sure_of_clothes) {
    const Value& gacha = rules("gacha");
    Player& player = call.player();
    Random& random = call.world.random;
    // Reported for each draw, so a set of ten counts ten times.
    player.report(event::kGachaDrawn);
    const auto ids = prizes(call).getMemberNames();
    // Without any prizes in the table, even a draw that is sure of clothes falls back to the
    // amounts.
    if (ids.empty() || !(sure_of_clothes || random.chance(gacha["clothes_percent"].asInt()))) {
        return player.gain_prize(random.weighted(gacha["amounts"]));
    }
    const int id = to_int(random.pick(ids));
    return player.add_clothes(id) ? object({{"type", "clothes"}, {"num", id}}) : player.gain_prize(gacha["duplicate"]);
}

Value draw_reply(Call& call, int draws, const Value& more) {
    Value results;
    // Counting from 1 makes the tenth draw the sure one, so a single draw never is. The draws come
    // before call.reply so that its records can include what was won.
    for (int count = 1; count <= draws; ++count) results.append(draw(call, count == kManyDraws));
    return merged(call.reply({"player", "clothes", "show", "gashapon"}, more), object({{"result", results}}));
}

void pay_for_draws(Call& call, const char* cost) {
    call.player().pay(object({{"diam", rules("gacha")["cost"][cost]}}));
}

Value describe_machine(Call& call) {
    return call.reply({"gashapon"},
                      object({{"template", call.if_full(prizes(call))}, {"cost", rules("gacha")["cost"]}}));
}

Value draw_once(Call& call) {
    const bool is_free = seconds_to_free_draw(call) == 0;
    if (is_free) {
        // The wait starts at this draw, not when the last one ended, so free draws do not pile up.
        call.player()["gacha"]["free_at"] = call.now + rules("gacha")["free_every_hours"].asInt() * kHour;
    } else {
        pay_for_draws(call, "single_cost");
    }
    return draw_reply(call, 1, object({{"free", is_free}}));
}

Value draw_ten(Call& call) {
    pay_for_draws(call, "ten_cost");
    return draw_reply(call, kManyDraws, object({{"extra", 0}}));
}

Value exchange_fragments(Call& call) {
    const Value prize = call.entry(prizes(call));
    // Refuses clothes she already owns before any fragments are asked for.
    require(call.player().add_clothes(to_int(prize["id"])), "已經擁有這件服裝");
    call.player().pay(object({{"piece", prize["price"]}}));
    return call.reply({"clothes", "gashapon"});
}

const Registration kGacha({
    .commands = {{306, describe_machine}, {307, draw_once}, {309, draw_ten}, {311, exchange_fragments}},
    .records = {{"gashapon", gacha_record}},
});

}  // namespace
}  // namespace vardel::server
