/*
 * Sells shouts by adding to the player's paid_shouts, and turns a chat frame into the object to
 * relay, using up one paid shout of the named sender when the frame is not on the ordinary
 * channel.
 */
#include "server/features/Chat.h"

#include "server/Feature.h"

namespace vardel::server {
namespace {

enum class Channel { Ordinary, Shout };

Value pay_for_shout(Call& call) {
    call.player().pay(rules("chat")["shout_price"]);
    increase(call.player()["paid_shouts"]);
    return call.reply({"player"});
}

const Registration kChat({.commands = {{831, pay_for_shout}}});

}  // namespace

Value accept_chat_message(Call& call) {
    const auto limited = [&](const char* key) {
        return call.text(key, rules("chat")["limits"][key].asUInt(), kBadRequest);
    };
    const auto channel = static_cast<Channel>(call.number("channel"));
    if (channel != Channel::Ordinary) {
        Player* sender = call.find_player(call.text("id"));
        // increase gives the new count: with one paid shout left it gives 0 and passes, with none
        // it gives -1.
        require(channel == Channel::Shout && sender && increase((*sender)["paid_shouts"], -1) >= 0, kBadRequest);
    }
    return object({{"channel", static_cast<int>(channel)},
                   {"chat", limited("chat")},
                   {"id", limited("id")},
                   {"name", limited("name")}});
}

}  // namespace vardel::server
