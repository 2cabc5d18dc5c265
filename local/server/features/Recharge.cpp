// A suit for each total of play money spent.
#include "server/Feature.h"
#include "server/Suits.h"

namespace vardel::server {
namespace {

// Builds the table from the rules on each call, one suit for each goal. describe_pages and
// take_page both use it, so the page shown and the page paid come from the same seed.
Value pages(Call& call) {
    const Value& goals = rules("recharge")["goals"];
    Value table = object();
    for (const Outfit& suit :
         make_suits(call.world.catalogue, rules("recharge")["seed"].asInt(), goals.size(), PriceType::NotSold)) {
        // The table's size is the index of the next goal, so this must be read before the new page
        // is inserted: with two pages in, it picks goals[2] and the id becomes "3".
        const Value& goal = goals[table.size()];
        const std::string id = std::to_string(table.size() + 1);
        table[id] = object({{"id", id}, {"goal", goal}, {"clothes", suit.ids()}});
    }
    return table;
}

Value recharge_record(Call& call) {
    return object(
        {{"total", call.player().times_ever(event::kRecharged)}, {"record", array(call.player()["recharge"])}});
}

Value describe_pages(Call& call) {
    return call.reply({"pAchievement"}, object({{"template", call.if_full(pages(call))}}));
}

Value take_page(Call& call) {
    const Value page = call.entry(pages(call));
    Player& player = call.player();
    // Checked before take_once, so a page whose goal is not reached is not marked as taken.
    require(player.times_ever(event::kRecharged) >= page["goal"].asInt(), kNotReached);
    take_once(player["recharge"], page["id"]);
    player.gain(page);
    return call.reply({"pAchievement", "clothes", "show"});
}

const Registration kRecharge({
    .commands = {{304, describe_pages}, {305, take_page}},
    .records = {{"pAchievement", recharge_record}},
});

}  // namespace
}  // namespace vardel::server
