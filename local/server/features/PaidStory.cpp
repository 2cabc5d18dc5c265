// The paid chapters, sold in packs: buying a pack with diamonds or by a store's order, making good a pack that was
// only partly granted, starting a chapter that is owned and finishing it.
#include "server/Feature.h"
#include "server/features/Shop.h"

namespace vardel::server {
namespace {

constexpr int kNotBought = 0, kBought = 1, kCleared = -1;

const Value& terms() {
    return rules("paid_story");
}

int pack_size() {
    return terms()["pack_size"].asInt();
}

int chapter_count(Call& call) {
    return static_cast<int>(call.world.table(terms()["chapters"].asString()).size());
}

int chapter_of(Call& call) {
    const std::string id = call.text("id");
    require(!id.empty() && id.find_first_not_of("0123456789") == std::string::npos && id.size() < 4, kBadRequest);
    const int index = std::stoi(id);
    require(index < chapter_count(call), kNoSuchThing);
    return index;
}

Value& states(Player& player) {
    Value& story2 = player["story2"];
    if (!story2.isObject()) story2 = Value(Json::objectValue);
    return story2;
}

int state_of(Player& player, int index) {
    return states(player).get(std::to_string(index), kNotBought).asInt();
}

// The chapters of a pack that are not owned yet become owned.
void grant_pack(Call& call, Player& player, int pack) {
    for (int index = pack * pack_size(); index < (pack + 1) * pack_size() && index < chapter_count(call); ++index) {
        if (state_of(player, index) == kNotBought) states(player)[std::to_string(index)] = kBought;
    }
}

bool owns_pack(Call& call, Player& player, int pack) {
    for (int index = pack * pack_size(); index < (pack + 1) * pack_size() && index < chapter_count(call); ++index) {
        if (state_of(player, index) == kNotBought) return false;
    }
    return true;
}

Value story2_record(Call& call) {
    return states(call.player());
}

Value list(Call& call) {
    return call.reply({"story2"});
}

// The pack of the request's chapter, which opens at company level 2, the next at 3, and so on.
int open_pack(Call& call) {
    const int pack = chapter_of(call) / pack_size();
    require(call.player().number("phase") >= pack + 2, "公司等級不足");
    return pack;
}

// One that is owned already costs nothing.
Value buy(Call& call) {
    Player& player = call.player();
    const int pack = open_pack(call);
    if (!owns_pack(call, player, pack)) player.pay(terms()["pack_price"]);
    grant_pack(call, player, pack);
    return call.reply({"player", "story2"});
}

// Paid for in the store, by an order that counts once.
Value buy_by_order(Call& call) {
    Player& player = call.player();
    const int pack = open_pack(call);
    settle_order(call);
    if (!owns_pack(call, player, pack)) player.report(event::kRecharged, terms()["pack_money"].asInt());
    grant_pack(call, player, pack);
    return call.reply({"story2", "purchase"});
}

Value make_good(Call& call) {
    Player& player = call.player();
    const int pack = chapter_of(call) / pack_size();
    for (int index = pack * pack_size(); index < (pack + 1) * pack_size(); ++index) {
        if (state_of(player, index) != kNotBought) {
            grant_pack(call, player, pack);
            break;
        }
    }
    return call.reply({"story2"});
}

// The client may send this straight after buying, or without buying at all, so it checks everything itself.
Value start(Call& call) {
    Player& player = call.player();
    const int index = chapter_of(call);
    require(state_of(player, index) != kNotBought, "尚未購買");
    require(index == 0 || state_of(player, index - 1) == kCleared, "前面章節,沒通關.");
    player.pay(object({{"energy", terms()["start_energy"]}}));
    player["story2_open"] = index;
    return call.reply({"player"});
}

Value finish(Call& call) {
    Player& player = call.player();
    const int index = chapter_of(call);
    require(call.text("flag") == "-1", kBadRequest);
    require(player["story2_open"].isInt() && player["story2_open"].asInt() == index, kNotReached);
    player["story2_open"] = Value();
    states(player)[std::to_string(index)] = kCleared;
    return call.reply({"story2"});
}

const Registration kPaidStory({
    .commands = {{109, buy_by_order},
                 {111, buy_by_order},
                 {113, make_good},
                 {504, list},
                 {505, buy},
                 {507, finish},
                 {509, start},
                 {515, buy}},
    .records = {{"story2", story2_record}},
    .on_new_player = [](Call& call) { states(call.player()); },
});

}  // namespace
}  // namespace vardel::server
