// The two rankings and the outfit duel.
#include "server/Feature.h"
#include "server/features/Wardrobe.h"

#include <algorithm>

namespace vardel::server {
namespace {

// The rules of the outcomes are listed in this order.
enum Outcome { kWin, kDraw, kLoss };

// A blessing's id is type * 100 + percent. Types 1 to 4 raise one of these scores, and type 5 all of them.
constexpr const char* kScores[] = {"s_match", "s_popular", "s_charm", "s_luck"};
constexpr int kBlessesAll = 5;
constexpr int kBlessingBase = 100;

const Value& terms() {
    return rules("competition");
}

int term(const char* name) {
    return terms()[name].asInt();
}

// The style of some item in the catalogue, which lasts for a few days.
std::vector<int> theme_tags(Call& call) {
    constexpr std::size_t kShown = 2;
    const auto styled = call.world.catalogue.where([](const Item& item) { return !item.tags.empty(); });
    if (styled.empty()) return {};
    // The day divided by the theme's length is the seed, so the theme is stored nowhere and is the
    // same for all players. With 3 days to a theme, days 9, 10 and 11 all give seed 3.
    std::vector<int> tags = Random(day_of(call.now) / term("theme_days")).pick(styled)->tags;
    tags.resize(std::min(tags.size(), kShown));
    return tags;
}

Value theme(Call& call) {
    const int days = term("theme_days");
    // Seconds until the day number reaches the next multiple of the theme's length, less one. With
    // 3 days to a theme, on day 10 at 01:00:00, that is 2 * 86400 - 3600 - 1 = 169199, shown as 1
    // day, 22:59:59.
    const int left = (days - day_of(call.now) % days) * kDay - second_of_day(call.now) - 1;
    return merged(terms()["theme"], object({{"tags", array(theme_tags(call))},
                                            {"D", left / kDay},
                                            {"H", left % kDay / kHour},
                                            {"M", left % kHour / kMinute},
                                            {"S", left % kMinute}}));
}

// Her everyday outfit, until she saves one for duels.
Outfit duel_outfit(Call& call, Player& player) {
    return Outfit(call.world.catalogue, player["duel"].get("outfit", player["outfit"]));
}

Value public_entry(Call& call, Player& player) {
    const Value profile = merged(player.profile(), duel_outfit(call, player).record());
    return merged(profile, object({{"score", profile["competition"]}}));
}

// Both sides of a duel are scored here, so their totals can be compared. Luck is passed in because
// it is rolled when an opponent is drawn and must not change between showing the scores and
// fighting.
Value scored_entry(Call& call, Player& player, int luck) {
    const Outfit outfit = duel_outfit(call, player);
    const auto points = [](const char* per, auto count) {
        // With a base of 100 and 10 per match, four matching tags would score 140.
        return term("base_score") + term(per) * static_cast<int>(count);
    };
    return merged(public_entry(call, player),
                  object({{"s_match", points("per_match", outfit.match(theme_tags(call)))},
                          {"s_popular", points("per_collected", std::min(player.collected(), term("most_collected")))},
                          {"s_charm", points("per_item_worn", outfit.by_slot().size())},
                          {"s_luck", term("base_score") + luck}}));
}

int roll_luck(Call& call) {
    return call.world.random.between(0, term("most_luck"));
}

int roll_blessing(Call& call) {
    const int type = call.world.random.between(1, kBlessesAll);
    // The percent must stay below 100, or it would spill into the type: type 3 with 15 percent is
    // 315.
    return type * kBlessingBase + call.world.random.pick(terms()["blessing_percents"]).asInt();
}

std::string describe_blessing(int blessing) {
    // 0 stands for no blessing and has to leave here, since the index below would become -1. For
    // 315 the index is 2 and the text ends in "+15%".
    if (blessing == 0) return {};
    return terms()["blessing_names"][blessing / kBlessingBase - 1].asString() + "+" +
           std::to_string(blessing % kBlessingBase) + "%";
}

// The reply carries no outcome, so this must add the bonus exactly as the game's replay does.
int total_of(const Value& entry, int blessing) {
    const int blessed = blessing / kBlessingBase;
    int total = 0;
    int type = 0;
    for (const char* key : kScores) {
        const int score = entry[key].asInt();
        // The type is counted up for each score, in the order of kScores. Without a blessing,
        // blessed is 0, which no type equals.
        const bool raised = (++type == blessed || blessed == kBlessesAll) && score > 0;
        // Each raised score is cut to a whole number on its own, before the sum: 155 raised by 10
        // percent is 170.5 and counts as 170.
        total += raised ? static_cast<int>(score + score * (blessing % kBlessingBase * 0.01)) : score;
    }
    return total;
}

Value competition_record(Call& call) {
    Player& player = call.player();
    // Read from copies, so that showing the record adds no empty fields to the stored duel.
    const Value duel = player["duel"];
    const Value today = player.today("duel");
    return merged(scored_entry(call, player, duel["luck"].asInt()),
                  object({{"daily_search", today["search"].asInt()},
                          {"daily_start", today["start"].asInt()},
                          {"daily_opponents", array(today["opponents"])},
                          {"cur_opponent", duel["opponent"]["id"].asString()},
                          {"search_cost", terms()["search_cost"]},
                          {"start_cost", terms()["start_cost"]},
                          {"buff", duel["buff"].asInt()},
                          {"buff_desc", describe_blessing(duel["buff"].asInt())}}));
}

// The entries with the highest `key`, highest first.
Value ranked(Call& call, Value (*entry_of)(Call&, Player&), const char* key) {
    std::vector<Value> entries;
    for (Player* player : call.named_players()) entries.push_back(entry_of(call, *player));
    // The stable sort leaves players with equal values in the order in which named_players gave
    // them.
    std::ranges::stable_sort(entries, std::greater(), [key](const Value& entry) { return entry[key].asInt(); });
    // The smaller of the two lengths is taken because resize would otherwise pad a short ranking
    // with nulls.
    entries.resize(std::min<std::size_t>(entries.size(), term("ranking_length")));
    return array(entries);
}

Value rank_collections(Call& call) {
    return object({{"ranking", ranked(
                                   call, [](Call&, Player& player) { return player.profile(); }, "collected")}});
}

Value describe_duel(Call& call) {
    return call.reply({"competition"},
                      object({{"theme", theme(call)}, {"ranklist", ranked(call, public_entry, "score")}}));
}

Value save_duel_outfit(Call& call) {
    const Outfit outfit = requested_outfit(call);
    // What she lacks is bought first. The outfit is then kept apart from her everyday one, so
    // changing clothes later does not alter her duels.
    const Value bought = buy_missing_clothes(call.player(), outfit);
    call.player()["duel"]["outfit"] = outfit.ids();
    return call.reply({"player", "show", "gashapon", "competition"}, object({{"newclothes", bought}}));
}

// Counts a "search" or a "start", and charges for it once the day's free ones are used.
int use_try(Player& player, const std::string& kind) {
    // The try is counted before the price is decided: with 3 free tries, the fourth of the day is
    // the first to cost diamonds.
    const int tries = increase(player.today("duel")[kind]);
    if (tries > terms()["theme"][kind + "_free_count"].asInt()) player.pay(object({{"diam", terms()[kind + "_cost"]}}));
    return tries;
}

void draw_opponent(Call& call) {
    Value& duel = call.player()["duel"];
    auto candidates = call.named_players();
    // Leaves out the player herself and the opponent now waiting, so a new search brings someone
    // else. A fight removes the opponent, so the same one may be drawn again afterwards.
    std::erase_if(candidates, [&](const Player* other) {
        return other == &call.player() || duel["opponent"]["id"] == other->id();
    });
    Player& opponent = *call.world.random.pick(candidates);
    const int blessing = call.world.random.chance(term("opponent_blessed_percent")) ? roll_blessing(call) : 0;
    // The scores, luck and blessing are stored as they are now. Whatever the other player changes
    // later does not affect this duel.
    duel["opponent"] = merged(scored_entry(call, opponent, roll_luck(call)),
                              object({{"buffed", blessing}, {"buffed_desc", describe_blessing(blessing)}}));
    duel["luck"] = roll_luck(call);
}

// An opponent set aside without her clothes wears those of the player she is, or else those of a made-up player.
void dress_opponent(Call& call, Value& opponent) {
    if (!opponent.isObject() || opponent.isMember("ondress")) return;
    Player* wearer = call.find_player(opponent["id"].asString());
    if (!wearer) {
        auto crowd = call.named_players();
        std::erase_if(crowd, [](const Player* player) { return !player->is_made_up(); });
        if (crowd.empty()) return;
        std::size_t seed = 0;
        // The seed depends on the id alone, so the same opponent gets the same made-up wearer as
        // long as the crowd stays the same.
        for (const char letter : opponent["id"].asString()) seed = seed * 31 + static_cast<unsigned char>(letter);
        wearer = crowd[seed % crowd.size()];
    }
    opponent = merged(opponent, duel_outfit(call, *wearer).record());
}

Value opponent_reply(Call& call) {
    Value& opponent = call.player()["duel"]["opponent"];
    // Works on the stored opponent, so the clothes stay with her until the fight.
    dress_opponent(call, opponent);
    return call.reply({"player", "competition"}, object({{"opponent", opponent}}));
}

Value search(Call& call) {
    // Counts and charges first, and then replaces an opponent who may still be waiting.
    use_try(call.player(), "search");
    draw_opponent(call);
    return opponent_reply(call);
}

// Getting ready is free, so it keeps an opponent who is still waiting.
Value get_ready(Call& call) {
    if (call.player()["duel"]["opponent"].isNull()) draw_opponent(call);
    return opponent_reply(call);
}

Value bless(Call& call) {
    call.player().pay(terms()["blessing_price"]);
    // A new blessing replaces the one she has; they do not add up.
    call.player()["duel"]["buff"] = roll_blessing(call);
    return call.reply({"player", "competition"});
}

Value fight(Call& call) {
    Player& player = call.player();
    Value& duel = player["duel"];
    // Takes the opponent out of the stored duel while keeping a copy for the scoring, so each one
    // drawn is fought once.
    const Value opponent = std::exchange(duel["opponent"], Value());
    require(opponent.isObject(), "請先尋找對手");
    // The limit counts all of the day's fights, the paid ones included.
    require(use_try(player, "start") <= terms()["theme"]["start_limit"].asInt(), kDailyLimit);

    // competition_record supplies the same four scores that the game was shown, with the stored
    // luck. Each side then gets its own blessing.
    const int lead =
        total_of(competition_record(call), duel["buff"].asInt()) - total_of(opponent, opponent["buffed"].asInt());
    const Value& rule = terms()["theme"]["rule"][lead > 0 ? kWin : lead == 0 ? kDraw : kLoss];
    // All three outcomes have a score in the rules; the prize below is for a win alone.
    increase(duel["score"], rule["score"].asInt());
    // A blessing lasts for one fight, and may be cleared only once the lead is worked out.
    duel["buff"] = 0;
    player.today("duel")["opponents"].append(opponent["id"]);
    player.report(event::kDuelFought);
    if (lead > 0) {
        player.gain_prize(rule);
        player.report(event::kDuelWon);
    }
    return call.reply({"player", "competition"});
}

const Registration kCompetition({
    .commands = {{300, rank_collections},
                 {405, save_duel_outfit},
                 {820, describe_duel},
                 {821, search},
                 {823, bless},
                 {825, fight},
                 {827, get_ready}},
    .records = {{"competition", competition_record}},
});

}  // namespace
}  // namespace vardel::server
