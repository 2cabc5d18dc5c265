/*
 * Turns a URL and a body into a JSON reply, relays chat, and lets tests arrange the same world. A
 * request is matched by its cid: account commands run at once, while others must carry a signature
 * made with the session key. Work happens on a Call that is committed only after it succeeds, so
 * an exception on the way keeps nothing and, for a request, becomes an error code. The entry
 * points that touch the world or the chat list share one mutex.
 */
#include "server/Server.h"

#include <fmt/core.h>

#include <mutex>
#include <sstream>

#include "server/Feature.h"
#include "server/Secrets.h"
#include "server/features/Accounts.h"
#include "server/features/Chat.h"

namespace vardel::server {
namespace {

constexpr std::size_t kBodyLimit = 16 * 1024;

// Empty pieces in the middle are kept, but a separator at the very end adds none: "a..b." gives
// "a", "" and "b". Empty text gives no pieces.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// The game encodes nothing in its URLs.
std::string query_value(std::string_view url, const std::string& name) {
    // Without a '?', find returns npos and adding 1 wraps to 0, so the whole text is searched. The
    // first match wins, and the '=' in the prefix keeps "sid" from matching "sidx=1".
    for (const std::string& pair : split(url.substr(url.find('?') + 1), '&')) {
        if (pair.starts_with(name + '=')) return pair.substr(name.size() + 1);
    }
    return {};
}

// A missing or unreadable cid gives 0.
int cid_of(std::string_view url) {
    return to_int(query_value(url, "cid"));
}

std::string envelope(int cid, Code code, const Value& content) {
    return to_json(object({{"code", static_cast<int>(code)}, {"cid", cid}, {"content", content}}));
}

// An empty body counts as null, for commands that take no arguments. Arrays and plain values are
// refused here, so a handler can look members up by name.
Value parse_body(std::string_view body) {
    require(body.size() <= kBodyLimit, kBadRequest);
    const auto parsed = body.empty() ? Value() : parse_json(body);
    require(parsed && (parsed->isObject() || parsed->isNull()), kBadRequest);
    return *parsed;
}

// The signature covers the sid and the exact bytes of the body, so this needs the raw text and not
// the parsed Value. A player with no session fails like one with a wrong signature.
Player& authenticate(Call& call, std::string_view url, std::string_view body) {
    const std::string sid = query_value(url, "sid");
    const auto key = session_key(call, sid);
    if (!key || !same_secret(query_value(url, "sign"), signature(sid, body, *key))) {
        throw Refusal("登入已失效,請重新登入", Code::BadSession);
    }
    return *call.find_player(sid);
}

Value run_command(World& world, int cid, std::string_view url, std::string_view body) {
    // Account commands are tried first because they run before there is a session to check.
    Handler handler = find_account_command(cid);
    Call call(world, parse_body(body));
    if (!handler) {
        handler = find_command(cid);
        require(handler, "不支援的指令");
        call.act_as(authenticate(call, url, body));
    }
    Value content = handler(call);
    // Reached only when the handler returned. A Refusal or any other exception skips it, and the
    // changes are dropped with the Call.
    call.commit();
    return content;
}

// An id wins over a nickname, and a nickname over an account, when the same text fits more than
// one.
Player& identify(Call& call, const std::string& who) {
    Player* player = call.find_player(who);
    if (!player) player = call.find_by_nickname(who);
    if (!player) player = find_by_account(call, who);
    if (!player) throw std::runtime_error("there is no player " + who);
    return *player;
}

Value& member_at(Player& player, const std::string& path) {
    // Features make their members as they go, so only a bare name can be known to be misspelt.
    if (path.find('.') == std::string::npos && !player.state().isMember(path)) {
        throw std::runtime_error("a player has no field " + path);
    }
    // A pointer, because assigning through a reference would overwrite the parent instead of
    // stepping down. "rating.1" goes from the state to "rating" and then to "1", and missing
    // members are made on the way.
    Value* member = &player.state();
    for (const std::string& key : split(path, '.')) {
        if (!member->isObject() && !member->isNull()) throw std::runtime_error(path + " leads into a plain value");
        member = &(*member)[key];
    }
    return *member;
}

void give_clothes(Call& call, Player& player, const Value& ids, bool put_on) {
    Outfit outfit = player.outfit();
    // A single id is wrapped in an array, so that 7 and [7] take the same path.
    for (const Value& id : ids.isArray() ? ids : array(std::vector{ids})) {
        const Item& item = call.world.catalogue.at(to_int(id));
        player.add_clothes(item.id);
        if (put_on) outfit.wear(item);
    }
    // The outfit started as a copy of what she wears, so new items join it. When `put_on` is
    // false, it goes back unchanged.
    player.wear(outfit);
}

}  // namespace

struct Server::State {
    explicit State(const Options& options) : world(options) {}

    // Runs `work` on a Call of its own, and keeps what it changed.
    template <class Work>
    void transact(Work work) {
        // Taken before the Call is made and held until after the commit, so no other thread sees
        // the work half done.
        const std::lock_guard lock(mutex);
        Call call(world);
        work(call);
        call.commit();
    }

    std::recursive_mutex mutex;  // A chat receiver may call back in.
    World world;
    std::map<ChatId, ChatReceiver> chatters;
    ChatId last_chat_id = 0;
};

Server::Server(Options options) : state_(std::make_unique<State>(options)) {
    // The start hooks share one Call: if one throws, nothing from the others is committed and the
    // constructor fails.
    state_->transact([](Call& call) {
        for (const Feature& feature : features()) {
            if (feature.on_start) feature.on_start(call);
        }
    });
}

Server::~Server() = default;

std::string Server::handle(std::string_view url, std::string_view body) {
    const std::lock_guard lock(state_->mutex);
    const int cid = cid_of(url);
    try {
        return envelope(cid, Code::Success, run_command(state_->world, cid, url, body));
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so its handler must stay ahead of the general one.
        // Its message becomes the content that the player sees, whereas other errors go to stderr
        // and she gets a fixed text.
        return envelope(cid, refusal.code, refusal.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: command {} failed: {}\n", cid, error.what());
        return envelope(cid, Code::Failed, "伺服器發生錯誤");
    }
}

// Touches no shared state, so it needs no lock.
std::string Server::refuse(std::string_view url) {
    return envelope(cid_of(url), Code::Refused, kBadRequest);
}

void Server::set_game_address(std::string address) {
    const std::lock_guard lock(state_->mutex);
    state_->world.game_address = std::move(address);
}

Server::ChatId Server::open_chat(ChatReceiver receiver) {
    const std::lock_guard lock(state_->mutex);
    // Ids count up from 1 and are not reused, so closing an old id twice cannot close a newer
    // chat.
    state_->chatters[++state_->last_chat_id] = std::move(receiver);
    return state_->last_chat_id;
}

void Server::send_chat(ChatId sender, std::string_view frame) {
    const std::lock_guard lock(state_->mutex);
    if (!state_->chatters.contains(sender)) return;
    std::string message;
    try {
        Call call(state_->world, parse_body(frame));
        message = to_json(accept_chat_message(call));
        call.commit();
    } catch (const std::exception&) {
        return;  // The chat has no error frames.
    }
    // Walks a copy, since a receiver may open or close chats and so change the map. The check
    // against the real map skips those closed during the loop.
    for (const auto& [id, receiver] : std::map(state_->chatters)) {
        if (state_->chatters.contains(id)) receiver(message);
    }
}

void Server::close_chat(ChatId id) {
    const std::lock_guard lock(state_->mutex);
    state_->chatters.erase(id);
}

std::string Server::create_player(const std::string& account, const std::string& password,
                                  const std::string& nickname) {
    std::string id;
    state_->transact([&](Call& call) {
        Player& player = register_account(call, account, password);
        player["nickname"] = nickname;
        player["guide"] = rules("session")["guide"]["finished"];
        // The Call ends with transact, so the id is copied out for the return.
        id = player.id();
    });
    return id;
}

std::string Server::newest_player() {
    const std::lock_guard lock(state_->mutex);
    const auto id = state_->world.database.first(
        "SELECT max(player) FROM (SELECT player FROM accounts UNION SELECT player FROM devices)");
    if (!id) throw std::runtime_error("nobody has registered");
    return *id;
}

void Server::set_field(const std::string& who, const std::string& name, const std::string& value) {
    state_->transact([&](Call& call) {
        Player& player = identify(call, who);
        // Text that is not JSON stays as it is: 100 becomes a number, and Ann becomes a string.
        const Value parsed = parse_json(value).value_or(value);
        if (name == "clothes" || name == "outfit") return give_clothes(call, player, parsed, name == "outfit");
        Value& member = member_at(player, name);
        if (member.isInt() && !parsed.isInt()) throw std::runtime_error(name + " takes a number");
        // A member that holds a string keeps the raw text, so the nickname 123 is stored as "123"
        // and not as a number. A null member accepts whatever type was parsed.
        member = member.isString() && !parsed.isString() ? Value(value) : parsed;
    });
}

std::string Server::field(const std::string& who, const std::string& name) {
    const std::lock_guard lock(state_->mutex);
    // Never committed, so members that member_at makes while following a path are not kept.
    Call call(state_->world);
    return to_json(member_at(identify(call, who), name));
}

}  // namespace vardel::server
