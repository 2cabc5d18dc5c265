// Diamonds for play money, the two month cards, and diamonds for coins or energy.
#include "server/features/Shop.h"
#include "server/Feature.h"
#include "server/features/Mail.h"

#include <algorithm>

namespace vardel::server {
namespace {

// Sent to the client as 0, 1 and 2, so the order of the names matters.
enum class CardStatus { NotHeld, Ready, Taken };

// These keys pick a card in the rules, in "card_ends", in today's list of rewards taken and in the
// purchase record, so they must agree in all four.
constexpr char kDiamondCard[] = "1";
constexpr char kMoneyCard[] = "2";

int days_left(Call& call, const char* card) {
    // "card_ends" holds a day number, so nothing has to count down. With an end of 130, day 100
    // leaves 30 and day 130 leaves 0. A card never bought reads as end 0, which the lower bound
    // turns into no days left.
    return std::max(call.player()["shop"]["card_ends"][card].asInt() - day_of(call.now), 0);
}

Value card_record(Call& call, const char* card) {
    const int left = days_left(call, card);
    const bool taken = contains(call.player().today("cards"), card);
    // NotHeld comes first: on a day without a card left, the list of rewards taken does not
    // matter.
    const CardStatus status = left == 0 ? CardStatus::NotHeld : taken ? CardStatus::Taken : CardStatus::Ready;
    return object({{"status", static_cast<int>(status)}, {"left", left}});
}

Value purchase_record(Call& call) {
    const Value& energy = rules("shop")["exchanges"]["energy"];
    const Value& coin = rules("shop")["exchanges"]["coin"];
    Value& exchanged = call.player().today("shop");
    return object({{"eb_times", exchanged["energy"].asInt()},
                   {"eb_limit", energy["limit"]},
                   {"energy_cost", energy["diam"]},
                   {"energy_gain", energy["gain"]},
                   {"ce_times", exchanged["coin"].asInt()},
                   {"ce_limit", coin["limit"]},
                   {"coin_cost", coin["diam"]},
                   {"coin_gain", coin["gain"]},
                   {"deals", merged(object(), call.player()["shop"]["deals"])},
                   {"cards", object({{kDiamondCard, card_record(call, kDiamondCard)},
                                     {kMoneyCard, card_record(call, kMoneyCard)}})}});
}

Value shop_reply(Call& call, const Value& more = {}) {
    return call.reply({"player", "purchase", "gashapon"}, more);
}

Value exchange_for(Call& call, const char* currency) {
    const Value& offer = rules("shop")["exchanges"][currency];
    Player& player = call.player();
    // Counts this exchange first and compares the new count. With a limit of 3, the third exchange
    // gives 3 and passes, the fourth gives 4 and is refused.
    require(increase(player.today("shop")[currency]) <= offer["limit"].asInt(), kDailyLimit);
    player.pay(object({{"diam", offer["diam"]}}));
    player.gain(object({{currency, offer["gain"]}}));
    return shop_reply(call);
}

void sell_product(Player& player, const std::string& id) {
    for (const Value& product : rules("shop")["products"]) {
        if (product["id"] != id) continue;
        // The count is kept for each product, so the first purchase of each one is doubled: a
        // product of 60 diamonds gives 120 once and 60 from then on. The money reported below is
        // not doubled.
        const bool first = increase(player["shop"]["deals"][id]) == 1;
        player.gain(object({{"diam", product["diam"].asInt() * (first ? 2 : 1)}}));
        return player.report(event::kRecharged, product["money"].asInt());
    }
    throw Refusal(kNoSuchThing);
}

Value buy_by_order(Call& call) {
    sell_product(call.player(), call.text("product_id"));
    return shop_reply(call, settle_order(call));
}

Value buy_at_once(Call& call) {
    sell_product(call.player(), call.text("id"));
    return shop_reply(call);
}

const Value& extend_card(Call& call, const char* card) {
    const Value& terms = rules("shop")["cards"][card];
    // Adds the term to the days still left, so buying early loses none. On day 100 with 5 days
    // left, a 30-day card ends on day 135; a lapsed one ends on day 130.
    call.player()["shop"]["card_ends"][card] = day_of(call.now) + days_left(call, card) + terms["days"].asInt();
    return terms;
}

Value buy_diamond_card(Call& call) {
    const Value& terms = extend_card(call, kDiamondCard);
    call.player().pay(terms["price"]);
    call.player().gain(terms["gift"]);
    return shop_reply(call, object({{"rewards", terms["gift"]}}));
}

Value buy_money_card(Call& call) {
    const Value& terms = extend_card(call, kMoneyCard);
    call.player().report(event::kRecharged, terms["money"].asInt());
    // The gift travels as the mail's attachment and is gained when she takes the mail. The reply
    // below only shows it, so gaining it here as well would pay twice.
    send_mail(call, terms["mail"]);
    return shop_reply(call, object({{"rewards", terms["mail"]["attachment"]}}));
}

Value take_card_reward(Call& call, const char* card) {
    const Value& reward = rules("shop")["cards"][card]["daily"];
    require(days_left(call, card) > 0, "尚未購買月卡");
    // Today's list is the one that card_record reads, so the reply built below already shows the
    // card as taken.
    take_once(call.player().today("cards"), card);
    call.player().gain(reward);
    return shop_reply(call, object({{"rewards", reward}}));
}

// 155 and 173 sell the same card; 155 also settles an order and adds its id to the reply.
const Registration kShop({
    .commands = {{100, [](Call&) { return rules("shop")["products"]; }},
                 {101, [](Call& call) { return exchange_for(call, "energy"); }},
                 {103, [](Call& call) { return exchange_for(call, "coin"); }},
                 {105, buy_by_order},
                 {107, buy_by_order},
                 {133, buy_by_order},
                 {151, buy_diamond_card},
                 {153, [](Call& call) { return take_card_reward(call, kDiamondCard); }},
                 {155, [](Call& call) { return merged(buy_money_card(call), settle_order(call)); }},
                 {157, [](Call& call) { return take_card_reward(call, kMoneyCard); }},
                 {171, buy_at_once},
                 {173, buy_money_card}},
    .records = {{"purchase", purchase_record}},
});

}  // namespace

Value settle_order(Call& call) {
    const std::string order = call.text("order_id");
    // Orders for diamonds, cards and story packs share one list, so an id used for one cannot pay
    // for another. An empty id is left out, since a second sale without a number would otherwise
    // look like a repeat.
    if (!order.empty()) take_once(call.player()["shop"]["orders"], order);
    return object({{"order_id", order}});
}

}  // namespace vardel::server
