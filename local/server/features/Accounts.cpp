/*
 * Registers players and opens sessions, by device or by account and password. Both ways end in a
 * fresh key stored under the player's id, which later requests must sign with. The account lookups
 * and registration are also used by the server itself, to check signatures and to arrange test
 * players.
 */
#include "server/features/Accounts.h"

#include "server/Feature.h"
#include "server/Secrets.h"

namespace vardel::server {
namespace {

constexpr std::size_t kCredentialLimit = 128;

Player& new_player(Call& call) {
    // Comes before the hooks, which receive only the Call and find the new player through it.
    call.act_as(call.add_player(rules("session")["new_player"]));
    for (const Feature& feature : features()) {
        if (feature.on_new_player) feature.on_new_player(call);
    }
    return call.player();
}

Value login_switches(Call&) {
    return rules("session")["main"];
}

// The key is later looked up by player alone, so a new login replaces the old key and requests
// signed with that one are refused.
Value open_session(Call& call, const std::string& player_id) {
    const std::string key = new_session_key();
    call.world.database.run("REPLACE INTO sessions VALUES (?, ?)", {player_id, key});
    return object(
        {{"sid", player_id}, {"skey", key}, {"addr", call.world.game_address}, {"main", login_switches(call)}});
}

Value log_in_by_device(Call& call) {
    const std::string device = hash_device(call.text("uuid", kCredentialLimit, "無法識別這台裝置"));
    auto id = call.world.database.first("SELECT player FROM devices WHERE uuid_hash = ?", {device});
    // An unknown device is not an error: it gets a new player, bound to it for the next login.
    if (!id) {
        id = new_player(call).id();
        call.world.database.run("INSERT INTO devices VALUES (?, ?)", {device, *id});
    }
    return open_session(call, *id);
}

Value log_in_by_password(Call& call) {
    const std::string account = call.text("account");
    const auto hash = call.world.database.first("SELECT password_hash FROM accounts WHERE name = ?", {account});
    // An unknown account and a wrong password give the same answer. The order matters, as `*hash`
    // may be read only when a row was found.
    require(hash && password_matches(*hash, call.text("password")), "帳號或密碼錯誤");
    return open_session(call, find_by_account(call, account)->id());
}

Value sign_up(Call& call) {
    const std::string account = call.text("account", kCredentialLimit, "帳號格式錯誤");
    const std::string password = call.text("password", kCredentialLimit, "密碼格式錯誤");
    return open_session(call, register_account(call, account, password).id());
}

const Registration kAccounts({
    .account_commands = {{900, log_in_by_device}, {901, log_in_by_password}, {903, sign_up}, {999, login_switches}},
});

}  // namespace

Player& register_account(Call& call, const std::string& account, const std::string& password) {
    // Checked before the slow hash and before a player is made for a name already in use.
    require(!find_by_account(call, account), "這個帳號已被註冊");
    Database& database = call.world.database;
    const std::string hash = hash_password(password, database.in_memory() ? HashCost::Least : HashCost::Full);
    // The player must exist first, because the account row stores her id.
    Player& player = new_player(call);
    database.run("INSERT INTO accounts VALUES (?, ?, ?)", {account, hash, player.id()});
    return player;
}

Player* find_by_account(Call& call, const std::string& account) {
    const auto id = call.world.database.first("SELECT player FROM accounts WHERE name = ?", {account});
    return id ? call.find_player(*id) : nullptr;
}

// Nothing for a player who has never logged in, which authenticate treats as a bad session.
std::optional<std::string> session_key(Call& call, const std::string& player_id) {
    return call.world.database.first("SELECT key FROM sessions WHERE player = ?", {player_id});
}

}  // namespace vardel::server
