// Gift codes, each good once for every player.
#include "server/Feature.h"

namespace vardel::server {
namespace {

Value redeem(Call& call) {
    const std::string code = call.text("code");
    const Value& reward = rules("gift_codes")[code];
    require(reward.isObject(), "禮包碼無效");
    take_once(call.player()["gift_codes"], code);
    call.player().gain(reward);
    return call.reply({"player"}, object({{"result", reward}}));
}

const Registration kGiftCodes({.commands = {{333, redeem}}});

}  // namespace
}  // namespace vardel::server
