/*
 * Runs one command inside one database transaction: the constructor begins it, commit() writes the
 * changed players and ends it, and the destructor rolls back whatever is still open. Players are
 * read through find_player, which parses a state once and keeps it in loaded_, so that all parts
 * of a command work on the same object. An exception that destroys the Call before commit()
 * therefore leaves the database as it was.
 */
#include "server/Call.h"

#include "server/Feature.h"

namespace vardel::server {

// IMMEDIATE takes the write lock at once, so no other connection can change a player between this
// command's reads and its updates. The clock is read once, and all players of the command share
// that time.
Call::Call(World& world, Value body) : world(world), now(world.clock()), body(std::move(body)) {
    world.database.run("BEGIN IMMEDIATE");
}

Call::~Call() {
    world.database.roll_back();
}

void Call::commit() {
    for (auto& [id, loaded] : loaded_) {
        // The saved copy was taken after the Player constructor had brought energy and day up to
        // date, so those changes alone cause no write. They are worked out again from the stored
        // state next time.
        if (loaded.player.state() == loaded.saved) continue;
        // An empty nickname is stored as NULL, because the UNIQUE column admits many NULLs but
        // only one empty string.
        world.database.run("UPDATE players SET nickname = nullif(?, ''), state = ? WHERE id = ?",
                           {loaded.player.nickname(), to_json(loaded.player.state()), id});
    }
    world.database.run("COMMIT");
}

int Call::number(const char* key) const {
    require(body[key].isInt(), kBadRequest);
    return body[key].asInt();
}

bool Call::flag(const char* key) const {
    require(body[key].isBool(), kBadRequest);
    return body[key].asBool();
}

std::string Call::text(const char* key) const {
    require(body[key].isString() && text_length(body[key].asString()), kBadRequest);
    return body[key].asString();
}

std::string Call::text(const char* key, std::size_t limit, const char* complaint) const {
    const std::string value = text(key);
    // A missing or malformed text was already refused as a bad request by text(key), so the length
    // exists here. Only an empty or overlong one gets the caller's complaint.
    require(!value.empty() && *text_length(value) <= limit, complaint);
    return value;
}

const Value& Call::entry(const Value& table) const {
    const std::string id = text("id");
    require(table.isMember(id), kNoSuchThing);
    return table[id];
}

Player& Call::keep(const std::string& id, Value state) {
    Player player(id, std::move(state), world.catalogue, now);
    // References to map elements stay valid as more players are loaded, so callers may hold
    // several players at once.
    return loaded_.emplace(id, Loaded{player, player.state()}).first->second.player;
}

Player* Call::find_player(const std::string& id) {
    // Loading a player twice would give two copies, and changes made to one would be missing from
    // the other.
    if (const auto known = loaded_.find(id); known != loaded_.end()) return &known->second.player;
    // SQLite would also find a player under "010001" or "10001.0".
    if (id != std::to_string(to_int(id))) return nullptr;
    const auto state = world.database.first("SELECT state FROM players WHERE id = ?", {id});
    if (!state) return nullptr;
    const auto parsed = parse_json(*state);
    if (!parsed) throw std::runtime_error("the state of player " + id + " is damaged");
    return &keep(id, *parsed);
}

Player* Call::find_by_nickname(const std::string& nickname) {
    // This searches the stored nicknames, so a rename made earlier in the same command is not
    // found before commit().
    const auto id = world.database.first("SELECT id FROM players WHERE nickname = ?", {nickname});
    return id ? find_player(*id) : nullptr;
}

std::vector<Player*> Call::named_players() {
    std::vector<Player*> players;
    for (const std::string& id : world.database.run("SELECT id FROM players WHERE nickname NOT NULL ORDER BY id")) {
        players.push_back(find_player(id));
    }
    return players;
}

Player& Call::add_player(Value state) {
    // The aggregate yields one row even for an empty table, where max(id) is NULL and the first id
    // becomes 10001. With 10007 as the highest id, the next is 10008.
    const auto id = world.database.first(
        "INSERT INTO players SELECT ifnull(max(id), 10000) + 1, nullif(?, ''), ? FROM players RETURNING id",
        {state["nickname"].asString(), to_json(state)});
    Player& player = keep(*id, std::move(state));
    loaded_.at(*id).saved = Value();  // Her clocks started just now, and that is not stored yet.
    return player;
}

Value Call::record(const std::string& name) {
    const Handler provider = find_record(name);
    return provider ? provider(*this) : Value();
}

Value Call::reply(std::initializer_list<const char*> records, const Value& more) {
    Value content = object();
    for (const char* name : records) content[name] = record(name);
    return merged(std::move(content), more);
}

}  // namespace vardel::server
