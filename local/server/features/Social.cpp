// Friends, their energy gifts, the messages about both, and notes.
#include "server/Feature.h"
#include "server/Inbox.h"

namespace vardel::server {
namespace {

// The numbers are stored in messages, and the first two also arrive as "type" in command 803, so a
// changed value would misread messages that are already in an inbox.
enum MessageType { kFriendRequest = 1, kEnergyGift = 2, kFriendshipEnded = 3 };
enum Answer { kAgree = 1, kDelete = 2 };

// A name that the rules lack reads as 0, which leaves no room rather than lifting the limit.
unsigned limit(const char* name) {
    return rules("social")["limits"][name].asUInt();
}

// The Inbox is only a view made for the call. The entries live with the player under this key,
// apart from the notes.
Inbox messages(Player& player) {
    return Inbox(player, "messages");
}

Inbox notes(Player& player) {
    return Inbox(player, "notes");
}

// Turns a lookup that may be null into a reference. A player without a nickname counts as not
// found. The test for oneself compares addresses, so both must come from the same store of
// players.
Player& other_than(Player& player, Player* other) {
    require(other && !other->nickname().empty(), "找不到這位玩家");
    require(other != &player, "不能選擇自己");
    return *other;
}

// Here "other" is an id; in ask_by_nickname the same field holds a nickname.
Player& addressee(Call& call) {
    return other_than(call.player(), call.find_player(call.text("other")));
}

// Looks at one side only. That is enough because befriend and end_friendship change both lists
// together.
bool are_friends(Player& player, const Player& other) {
    return contains(player["friends"], other.id());
}

// A request needs an answer; the other messages only inform, and may be lost to a full inbox.
void notify(const Player& from, Player& to, MessageType type) {
    if (type != kFriendRequest && messages(to).is_full()) return;
    // answer_message finds the sender again by the id in "from"; the nickname is a copy from the
    // time of sending.
    messages(to).add(object({{"type", type}, {"sender", from.nickname()}, {"from", from.id()}}));
}

// Adds one direction only, so call it through befriend. An existing friend is skipped before the
// limit is checked, and made-up players have no limit. Erasing from "asked" settles any request
// that this player still had open to the other.
void add_friend(Player& player, const Player& other) {
    if (are_friends(player, other)) return;
    require(player.is_made_up() || player["friends"].size() < limit("friends"), "好友人數已滿");
    player["friends"].append(other.id());
    erase(player["asked"], other.id());
    player.report(event::kFriendMade);
}

void befriend(Player& a, Player& b) {
    add_friend(a, b);
    add_friend(b, a);
}

// "asked" belongs to the asker and lists whom she is waiting for. If the other has already asked
// her, or is made up, the two become friends at once and no message is sent. Otherwise the id is
// noted and a request goes out.
void ask_to_be_friends(Player& from, Player& to) {
    require(!are_friends(from, to), "你們已經是好友了");
    if (to.is_made_up() || contains(to["asked"], from.id())) return befriend(from, to);
    // A repeated request ends quietly, so the other's inbox gets no second copy.
    if (contains(from["asked"], to.id())) return;
    from["asked"].append(to.id());
    notify(from, to, kFriendRequest);
}

// When the receiver's list is full, the gift and its message are both dropped without an error.
// The list may hold the same sender more than once, from different days; take_energy counts
// entries, not senders.
void deliver_energy(const Player& from, Player& to) {
    if (to["energy_gifts"].size() >= limit("energy_gifts")) return;
    to["energy_gifts"].append(from.id());
    notify(from, to, kEnergyGift);
}

void send_energy(Player& from, Player& to) {
    require(are_friends(from, to), "對方不是你的好友");
    require(!contains(from.today("energy_sent"), to.id()), "今天已經贈送過了");
    // Noted before delivery, so a gift that finds a full list still uses up today's turn for this
    // friend.
    from.today("energy_sent").append(to.id());
    from.report(event::kEnergySent);
    // A made-up friend returns the favour.
    to.is_made_up() ? deliver_energy(to, from) : deliver_energy(from, to);
}

void write_note(const Player& from, Player& to, const std::string& text) {
    notes(to).add(object({{"sender", from.id()}, {"sender_name", from.nickname()}, {"content", text}}));
}

Value social_record(Call& call) {
    Player& player = call.player();
    return object({{"energy_send", array(player.today("energy_sent"))},
                   {"energy_receive", array(player["energy_gifts"])},
                   {"requesters", array(player["asked"])}});
}

Value friends_record(Call& call) {
    Value friends = object();
    // A friend whose account is gone is left out rather than read through a null player.
    for (const Value& id : call.player()["friends"]) {
        if (const Player* other = call.find_player(id.asString())) friends[id.asString()] = other->profile();
    }
    return friends;
}

Value ask_by_nickname(Call& call) {
    Player& other = other_than(call.player(), call.find_by_nickname(call.text("other")));
    ask_to_be_friends(call.player(), other);
    return object({{"other", other.id()}});
}

// Shuffling first makes the choice random, and the limit then cuts it off: with a limit of 5 and 8
// eligible players, 5 are shown; with 3, all 3. Somebody who has asked her may still appear, and
// asking that player back makes them friends at once.
Value recommend_strangers(Call& call) {
    Player& player = call.player();
    auto candidates = call.named_players();
    call.world.random.shuffle(candidates);
    Value strangers = object();
    for (const Player* other : candidates) {
        const bool known = other == &player || are_friends(player, *other) || contains(player["asked"], other->id());
        if (!known && strangers.size() < limit("strangers")) strangers[other->id()] = other->profile();
    }
    return object({{"strangers", strangers}});
}

Value send_message(Call& call) {
    const int type = call.number("type");
    // kFriendshipEnded is refused because only end_friendship may send it.
    require(type == kFriendRequest || type == kEnergyGift, kBadRequest);
    (type == kFriendRequest ? ask_to_be_friends : send_energy)(call.player(), addressee(call));
    return call.reply({"social"});
}

Value list_messages(Call& call) {
    return call.reply({"news"}, object({{"messages", messages(call.player()).read()}}));
}

// Only a friend request that is still open has an effect beyond the inbox; for the other types
// both answers just take the message out.
Value answer_message(Call& call) {
    Player& player = call.player();
    const int answer = call.number("oper");
    // Checked before the message is taken, so a bad answer leaves the inbox as it was.
    require(answer == kAgree || answer == kDelete, kBadRequest);
    const Value message = messages(player).take(call);
    Player& sender = *call.find_player(message["from"].asString());
    // A request that was settled in the meantime no longer counts.
    if (message["type"] == kFriendRequest && contains(sender["asked"], player.id())) {
        // Done for a refusal too: while the id stays in "asked", ask_to_be_friends would ignore a
        // new request from this sender.
        erase(sender["asked"], player.id());
        if (answer == kAgree) befriend(player, sender);
    }
    return call.reply({"social"}, object({{"messages", messages(player).read()}}));
}

// Takes all waiting gifts at once: 3 gifts at 5 energy each give 15. Emptying the list also makes
// room for new gifts.
Value take_energy(Call& call) {
    Player& player = call.player();
    const int gifts = static_cast<int>(player["energy_gifts"].size());
    require(gifts > 0, "沒有可領取的體力");
    const Value energy = object({{"energy", gifts * rules("social")["energy_per_gift"].asInt()}});
    player["energy_gifts"] = array();
    player.gain(energy);
    return call.reply({"player", "social"}, object({{"info", energy}}));
}

Value list_notes(Call& call) {
    return call.reply({"friends", "news"}, object({{"paper", notes(call.player()).read()}}));
}

// The receiver need not be a friend; addressee only rules out unknown players and oneself.
Value send_note(Call& call) {
    write_note(call.player(), addressee(call), call.text("contents", limit("note_length"), "紙條長度不符"));
    return object();
}

Value delete_note(Call& call) {
    return object({{"id", notes(call.player()).take(call)["id"]}});
}

// The friendship ends on both sides even if the other's inbox is full and the message about it is
// dropped.
Value end_friendship(Call& call) {
    Player& player = call.player();
    Player& other = addressee(call);
    require(are_friends(player, other), "對方不是你的好友");
    erase(player["friends"], other.id());
    erase(other["friends"], player.id());
    notify(player, other, kFriendshipEnded);
    return call.reply({"social", "friends"});
}

Value news(Call& call) {
    return object({{"M", messages(call.player()).unread()}, {"P", notes(call.player()).unread()}});
}

// Leaves the new player a friend request to answer and a note to read. The first nickname of the
// crowd must already belong to a player when this runs.
void greet_new_player(Call& call) {
    Player& greeter = *call.find_by_nickname(rules("crowd")["nicknames"][0].asString());
    ask_to_be_friends(greeter, call.player());
    write_note(greeter, call.player(), rules("social")["greeting"].asString());
}

// Ties command numbers to handlers. The names given to call.reply, such as "social", are the keys
// under .records, so a reply carries the state as it is after the command.
const Registration kSocial({
    .commands = {{800, [](Call& call) { return call.reply({"social"}); }},
                 {801, ask_by_nickname},
                 {802, recommend_strangers},
                 {803, send_message},
                 {804, list_messages},
                 {805, answer_message},
                 {806, [](Call& call) { return call.reply({"friends"}); }},
                 {807, take_energy},
                 {808, list_notes},
                 {809, send_note},
                 {811, delete_note},
                 {813, end_friendship}},
    .records = {{"social", social_record}, {"friends", friends_record}},
    .news = news,
    .on_new_player = greet_new_player,
});

}  // namespace
}  // namespace vardel::server
