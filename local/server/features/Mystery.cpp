// The mystery events: three categories, each open from a company phase, each with four achievements reached by the
// stars that the player's outfits earn in it. A play costs energy; its outfit is rated when it is handed in.
#include <algorithm>

#include "server/Feature.h"

namespace vardel::server {
namespace {

// The numbers are stored with the player and sent to the client. kNotYet has to stay 0, because an
// achievement with no entry yet is null and reads as 0.
enum AchievementState { kNotYet = 0, kReady = 1, kTaken = 2 };

// The most energy that one play may cost, whatever the settings say.
constexpr int kMostEnergy = 6;

const Value& terms() {
    return rules("mystery");
}

// Returns a reference into the rules, or refuses the request when the name fits no category, so
// callers need no check of their own.
const Value& category_of(const std::string& name) {
    for (const Value& category : terms()["categories"]) {
        if (category["category"].asString() == name) return category;
    }
    throw Refusal(kNoSuchThing);
}

bool is_open(Player& player, const Value& category) {
    return player.number("phase") >= category["phase"].asInt();
}

// Creates the missing parts on first use and returns a reference into the player's own data, so
// what a caller writes through it is kept. A new category starts with rating 0 and no achievement
// states.
Value& progress_of(Player& player, const std::string& category) {
    Value& all = player["mysteries"];
    if (!all.isObject()) all = object();
    Value& progress = all[category];
    if (!progress.isObject()) progress = object({{"rating", 0}, {"achv", object()}});
    return progress;
}

// Achievements that the rating has reached become ready, once.
void reach_achievements(Player& player, const Value& category) {
    Value& progress = progress_of(player, category["category"].asString());
    for (const Value& achievement : category["achievements"]) {
        Value& state = progress["achv"][achievement["id"].asString()];
        // Only kNotYet moves on. Without that test a later play would turn kTaken back into kReady
        // and the prize could be taken again. With a goal of 10, a rating going from 8 to 11 makes
        // the achievement ready.
        if (state.asInt() == kNotYet && progress["rating"].asInt() >= achievement["goal"].asInt()) state = kReady;
    }
}

Value mystery_record(Call& call) {
    Value all = object();
    for (const Value& category : terms()["categories"]) {
        const std::string name = category["category"].asString();
        Value& progress = progress_of(call.player(), name);
        for (const Value& achievement : category["achievements"]) {
            Value& state = progress["achv"][achievement["id"].asString()];
            // Turns the null of an untouched achievement into a plain 0, so the client finds a
            // number for each achievement of the category.
            state = state.asInt();
        }
        all[name] = progress;
    }
    return all;
}

Value preconditions(Call& call) {
    Value all = object();
    for (const Value& category : terms()["categories"]) {
        const bool open = is_open(call.player(), category);
        all[category["category"].asString()] = object({{"status", open ? 1 : 0}, {"desc", category["desc"]}});
    }
    return all;
}

Value achievement_template() {
    Value list = array();
    for (const Value& category : terms()["categories"]) {
        for (const Value& achievement : category["achievements"]) {
            // The categories are flattened into one list, so each achievement has to carry the
            // name of its category.
            list.append(merged(achievement, object({{"category", category["category"]}})));
        }
    }
    return list;
}

Value fetch_mystery(Call& call) {
    return call.reply({"mystery"},
                      object({{"precon", preconditions(call)}, {"template", call.if_full(achievement_template())}}));
}

// The setting is held between 0 and kMostEnergy: 9 costs 6, while -1 or a missing setting costs
// nothing.
int energy_cost(Call& call) {
    return std::clamp(call.record("custom")["mystery_c"].asInt(), 0, kMostEnergy);
}

Value start_mystery(Call& call) {
    Player& player = call.player();
    const std::string name = call.text("category");
    const Value& category = category_of(name);
    require(is_open(player, category), kNotReached);
    player.pay(object({{"energy", energy_cost(call)}}));
    // Remembers the play for commit_mystery, which accepts no other category. There is a single
    // slot, so starting again replaces a play that was not handed in.
    player["mystery_playing"] = name;
    const Value& dialogues = category["dialogues"];
    const Value& dialogue = call.world.random.pick(dialogues);
    return call.reply({"player"}, object({{"id", dialogue}}));
}

// Rates the outfit that the wardrobe saved just before, against the category's styles.
Value commit_mystery(Call& call) {
    Player& player = call.player();
    const std::string name = call.text("category");
    const Value& category = category_of(name);
    require(player["mystery_playing"].asString() == name, kNotReached);
    // Cleared so that one paid start allows one rating; a second commit finds null here, which
    // does not match the name.
    player["mystery_playing"] = Value();
    std::vector<int> tags;
    for (const Value& tag : terms()["tags"][name]) tags.push_back(tag.asInt());
    // An outfit that earns no stars still rates 1, so a play that is handed in adds to the rating
    // and pays some coins. At 20 coins a star, a rating of 3 pays 60.
    const int rating = std::clamp(player.outfit().stars(tags), 1, 5);
    Value& progress = progress_of(player, name);
    progress["rating"] = progress["rating"].asInt() + rating;
    // Has to follow the new rating, since it compares the stored total with the goals.
    reach_achievements(player, category);
    const int coin = rating * terms()["coin_per_star"].asInt();
    player.gain(object({{"coin", coin}}));
    // The energy is only reported here; start_mystery has already charged it.
    return call.reply(
        {"player", "mystery"},
        object({{"result", object({{"rating", rating}, {"coin", coin}, {"energy", energy_cost(call)}})}}));
}

Value take_achievement(Call& call) {
    Player& player = call.player();
    const std::string name = call.text("category");
    const std::string id = call.text("id");
    const Value& category = category_of(name);
    const Value* found = nullptr;
    for (const Value& achievement : category["achievements"]) {
        if (achievement["id"].asString() == id) found = &achievement;
    }
    require(found != nullptr, kNoSuchThing);
    // The state is looked up after the id was found in the rules, so an unknown id leaves no entry
    // behind in the player's data.
    Value& state = progress_of(player, name)["achv"][id];
    // Tested before kReady so that a repeat is told the prize was taken, not that the goal was
    // missed.
    require(state.asInt() != kTaken, kAlreadyTaken);
    require(state.asInt() == kReady, kNotReached);
    state = kTaken;
    player.gain_prize(object({{"type", (*found)["type"]}, {"num", (*found)["num"]}}));
    return call.reply({"player", "clothes", "mystery"}, object({{"id", id}}));
}

const Registration kMystery({
    .commands = {{610, fetch_mystery}, {611, start_mystery}, {613, commit_mystery}, {615, take_achievement}},
    .records = {{"mystery", mystery_record}},
});

}  // namespace
}  // namespace vardel::server
