// One command in progress: its request, the players it touches, and the transaction around it.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "server/Player.h"
#include "server/Refusal.h"
#include "server/World.h"

namespace vardel::server {

class Call {
public:
    explicit Call(World& world, Value body = {});
    Call(const Call&) = delete;
    // Undoes everything, unless it was committed.
    ~Call();
    void commit();

    World& world;
    const Time now;
    const Value body;

    // Members of the request. One that is missing or of another type is refused.
    int number(const char* key) const;
    bool flag(const char* key) const;
    // Valid UTF-8 without control characters.
    std::string text(const char* key) const;
    // A text that must not be empty nor longer than `limit` characters.
    std::string text(const char* key, std::size_t limit, const char* complaint) const;
    // The "template" of a reply: sent only when the request's "full" asks for it.
    Value if_full(Value table) const { return flag("full") ? std::move(table) : Value(); }
    // The member of a table in the rules that the request's "id" names.
    const Value& entry(const Value& table) const;

    // The one who sent the command.
    Player& player() { return *player_; }
    void act_as(Player& player) { player_ = &player; }

    // Changes to any of these players are saved with the command.
    Player* find_player(const std::string& id);
    Player* find_by_nickname(const std::string& nickname);
    // Everyone who has a nickname, oldest first.
    std::vector<Player*> named_players();
    Player& add_player(Value state);

    // A record that some feature provides, such as "player" or "news"; null when none does.
    Value record(const std::string& name);
    // A reply's content: the named records, and the members of `more`.
    Value reply(std::initializer_list<const char*> records, const Value& more = {});

private:
    struct Loaded {
        Player player;
        Value saved;
    };
    Player& keep(const std::string& id, Value state);

    std::map<std::string, Loaded> loaded_;
    Player* player_ = nullptr;
};

}  // namespace vardel::server
