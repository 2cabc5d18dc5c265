// The code of the player who recommended the game, which a player may give once.
#include "server/Feature.h"

namespace vardel::server {
namespace {

constexpr std::size_t kCodeLimit = 10;
constexpr char kUnknownCode[] = "推薦碼無效";

Value take_referral(Call& call) {
    Player& player = call.player();
    const std::string code = call.text("code", kCodeLimit, kUnknownCode);
    require(player["referrer"].isNull(), "已經填寫過推薦碼");
    const Player* referrer = call.find_player(code);
    require(referrer && referrer->id() != player.id(), kUnknownCode);
    player["referrer"] = code;
    const Value& reward = rules("referral")["reward"];
    player.gain(reward);
    return call.reply({"player"}, object({{"result", reward}}));
}

const Registration kReferral({.commands = {{335, take_referral}}});

}  // namespace
}  // namespace vardel::server
