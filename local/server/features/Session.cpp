// Entering the game, the nickname, the tutorial's progress and the news.
#include "server/Feature.h"

namespace vardel::server {
namespace {

constexpr std::size_t kNicknameLimit = 12;

Value player_record(Call& call) {
    Player& player = call.player();
    Value record = object({{"update", call.now}, {"left", player.seconds_to_next_energy()}, {"gold", 0}});
    for (const char* name : {"energy", "coin", "diam", "mission", "phase", "rating", "mystery", "guide", "identity"}) {
        record[name] = player[name];
    }
    return record;
}

Value show_record(Call& call) {
    return call.player().profile();
}

Value custom_record(Call&) {
    return rules("session")["custom"];
}

// Merges what the features report into one object, such as "I" from the mailbox and "S7" from the
// sign-in. They share that object, so each feature needs keys that no other uses.
Value news_record(Call& call) {
    Value news = object();
    for (const Feature& feature : features()) {
        if (feature.news) news = merged(std::move(news), feature.news(call));
    }
    return news;
}

// Counts a day once, however often it is called. Polling calls it as well as entering, so a player
// who stays in the game into a new day is counted for that day too.
void note_presence(Player& player) {
    if (player.times_today(event::kDayPlayed) == 0) player.report(event::kDayPlayed);
}

Value enter_game(Call& call) {
    note_presence(call.player());
    return call.reply({"player", "custom", "show", "clothes", "news", "purchase", "gashapon", "welfare", "achieved"},
                      object({{"notif", rules("session")["notice"]}}));
}

void take_nickname(Call& call) {
    constexpr char kMalformed[] = "昵稱錯誤,請重新輸入";
    const std::string nickname = call.text("nickname", kNicknameLimit, kMalformed);
    // Refuses a name with a line break, and one that is empty or only spaces, since neither has a
    // character other than a space to find. Spaces around a name are not cut off here.
    require(nickname.find('\n') == std::string::npos && nickname.find_first_not_of(' ') != std::string::npos,
            kMalformed);
    require(!call.find_by_nickname(nickname), "這個昵稱已被使用");
    call.player()["nickname"] = nickname;
}

Value name_player(Call& call) {
    // A repeat whose first reply was lost is answered with the name already taken, so that the form does not hold a
    // player whom every later try would refuse.
    if (!call.player().nickname().empty()) return call.reply({"show"});
    take_nickname(call);
    return call.reply({"show"});
}

Value rename_player(Call& call) {
    Player& player = call.player();
    take_nickname(call);
    // The price is read before "renamed" is set, so it is the one her profile showed before this
    // change.
    player.pay(object({{"diam", player.profile()["reset"]}}));
    player["renamed"] = true;
    return call.reply({"player", "show", "news"});
}

Value record_guide_step(Call& call) {
    const Value& guide = rules("session")["guide"];
    Player& player = call.player();
    const int step = call.number("guide");
    // The hub step may lie outside the range, so it is allowed by name. With a last step of 20 and
    // a hub step of 99, 21 is refused and 99 accepted.
    require((step >= 0 && step <= guide["last"].asInt()) || step == guide["hub_step"].asInt(), kNoSuchThing);
    player["guide"] = step;
    // The client may report the same step again or go back to it, so a flag of its own, not the
    // step number, keeps the reward from being paid twice.
    if (step == guide["reward_step"].asInt() && !player["guide_rewarded"].asBool()) {
        player["guide_rewarded"] = true;
        player.gain(guide["reward"]);
    }
    return call.reply({"player", "show", "news"});
}

Value acknowledge(Call&) {
    return object();
}

Value poll_news(Call& call) {
    note_presence(call.player());
    return call.reply({"news"});
}

const Registration kSession({
    .commands = {{902, enter_game},
                 {904, name_player},
                 {905, record_guide_step},
                 {907, rename_player},
                 {909, acknowledge},
                 {910, poll_news}},
    .records = {{"player", player_record}, {"show", show_record}, {"custom", custom_record}, {"news", news_record}},
});

}  // namespace
}  // namespace vardel::server
