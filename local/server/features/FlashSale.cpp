// A different suit on offer every day, of clothes that her company's level lets her wear: the wardrobe sends back
// what is above it, bought or not. Below the first level she is offered the first level's.
#include <algorithm>

#include "server/Feature.h"
#include "server/Suits.h"

namespace vardel::server {
namespace {

constexpr int kFirstPhase = 1;

Value describe_sale(Call& call) {
    const Value& terms = rules("flash_sale");
    const int phase = std::max(kFirstPhase, call.player().number("phase"));
    const Value clothes = suit_ids(call.world.catalogue, day_of(call.now), PriceType::Diamonds, phase);
    const int old_price = static_cast<int>(clothes.size()) * terms["diam_per_item"].asInt();
    return object({{"id", day_of(call.now)},
                   {"phase", phase},
                   {"type", static_cast<int>(PriceType::Diamonds)},
                   {"deadline", kDay - second_of_day(call.now)},
                   {"old_price", old_price},
                   {"discount", terms["tenths_paid"]},
                   {"now_price", old_price * terms["tenths_paid"].asInt() / 10},
                   {"clothes", clothes}});
}

Value buy_sale(Call& call) {
    const Value sale = describe_sale(call);
    Player& player = call.player();
    const int collected = player.collected();
    player.gain(sale);
    require(player.collected() > collected, "已經擁有這套服裝");
    player.pay(object({{"diam", sale["now_price"]}}));
    return call.reply({"player", "clothes", "show"});
}

const Registration kFlashSale({.commands = {{160, describe_sale}, {161, buy_sale}}});

}  // namespace
}  // namespace vardel::server
