// The stand-in for the account, game and chat servers, without any sockets: Listener adds those.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vardel::server {

struct Options {
    std::string data_dir;                 // Holds the database. Empty: the state lives in memory.
    std::string res_dir;                  // Holds conf/clothes and conf/mission. A missing table is empty.
    std::function<std::int64_t()> clock;  // Unix seconds. Empty: the system's clock.
    std::optional<std::uint32_t> seed;    // Of the random numbers that decide outcomes.
};

// May be called from any thread; calls run one at a time.
class Server {
public:
    using ChatId = int;
    using ChatReceiver = std::function<void(const std::string& frame)>;

    // Throws std::runtime_error, with a message of one line, when the database or a table cannot be read.
    explicit Server(Options options);
    ~Server();

    // Answers one POST to the account or the game server. The HTTP status is always 200.
    std::string handle(std::string_view url, std::string_view body);
    // Answers a POST whose body could not be read whole, such as one that is too long.
    std::string refuse(std::string_view url);
    // What logins return as "addr".
    void set_game_address(std::string address);

    // Receivers are called from inside send_chat, the sender's own included.
    ChatId open_chat(ChatReceiver receiver);
    void send_chat(ChatId sender, std::string_view frame);
    void close_chat(ChatId id);

    // The rest arranges players for tests, and no request reaches it. Mistakes throw std::runtime_error.

    // Registers an account whose player is named and past the tutorial. Returns her id.
    std::string create_player(const std::string& account, const std::string& password, const std::string& nickname);
    // The player who registered last, for a test that came in through the login screens.
    std::string newest_player();
    // `who` is a player's id, nickname or account. `name` is a member of her state (see Player.h), or a dotted
    // path into it: "coin", "rating.1", "today.shop.energy". `value` is JSON, and anything else counts as text.
    // "clothes" takes an id or an array of ids and adds them; "outfit" takes the same and also puts them on.
    void set_field(const std::string& who, const std::string& name, const std::string& value);
    // The value as compact JSON.
    std::string field(const std::string& who, const std::string& name);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vardel::server
