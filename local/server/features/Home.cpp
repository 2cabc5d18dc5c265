// The player's houses, bought with coins or diamonds, and the best scores of the three games played there, with the
// best player of each game.
#include <algorithm>
#include <string>
#include <vector>

#include "server/Feature.h"

namespace vardel::server {
namespace {

const Value& terms() {
    return rules("home");
}

int house_count() {
    return static_cast<int>(terms()["houses"].size());
}

bool is_game(const std::string& game) {
    return contains(terms()["games"], Value(game));
}

// The first house is everyone's from the start.
Value& home_of(Player& player) {
    Value& home = player["home"];
    if (!home.isObject())
        home = object({{"cur_house", "1"}, {"houses", array(std::vector<std::string>{"1"})}, {"scores", object()}});
    return home;
}

Value home_record(Call& call) {
    const Value& home = home_of(call.player());
    Value scores = object();
    for (const Value& game : terms()["games"]) scores[game.asString()] = home["scores"][game.asString()].asInt();
    return object({{"cur_house", home["cur_house"]}, {"houses", home["houses"]}, {"scores", scores}});
}

Value house_template() {
    Value houses = object();
    int id = 0;
    for (const Value& house : terms()["houses"]) {
        ++id;
        houses[std::to_string(id)] = object(
            {{"id", std::to_string(id)}, {"cost_type", house["cost_type"]}, {"cost_value", house["cost_value"]}});
    }
    return houses;
}

Value home_info(Call& call) {
    return call.reply({"home"}, object({{"template", call.if_full(house_template())}}));
}

// Moving into a house that she does not own buys it first.
Value change_house(Call& call) {
    Player& player = call.player();
    // The id comes as a text, and must be one of the houses' own.
    const std::string key = call.text("id");
    int id = 0;
    for (int house = 1; house <= house_count(); ++house) {
        if (std::to_string(house) == key) id = house;
    }
    require(id != 0, kNoSuchThing);
    Value& home = home_of(player);
    if (!contains(home["houses"], Value(key))) {
        const Value& house = terms()["houses"][id - 1];
        const char* currency = house["cost_type"].asInt() == 2 ? "diam" : "coin";
        player.pay(object({{currency, house["cost_value"]}}));
        home["houses"].append(key);
    }
    home["cur_house"] = key;
    return call.reply({"player", "home"});
}

// The best player is whoever scored most, the stand-in holder included, so the record is never below one point.
Value best_player(Call& call, const std::string& game) {
    Value best = terms()["record_holder"];
    for (Player* other : call.named_players()) {
        const int score = home_of(*other)["scores"][game].asInt();
        if (score > best["score"].asInt()) best = object({{"name", other->nickname()}, {"score", score}});
    }
    best["score"] = std::max(1, best["score"].asInt());
    return best;
}

Value commit_game(Call& call) {
    Player& player = call.player();
    const std::string game = call.text("id");
    require(is_game(game), kNoSuchThing);
    const int score = call.number("score");
    require(score >= 0, kBadRequest);
    Value& best = home_of(player)["scores"][game];
    best = std::max(best.asInt(), score);
    return call.reply({"home"}, object({{"first", best_player(call, game)}}));
}

const Registration kHome({
    .commands = {{704, home_info}, {705, change_house}, {707, commit_game}},
    .records = {{"home", home_record}},
});

}  // namespace
}  // namespace vardel::server
