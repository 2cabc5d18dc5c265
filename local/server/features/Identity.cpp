// The identity form. It pays once, and nothing that she fills in is kept.
#include "server/Feature.h"

namespace vardel::server {
namespace {

constexpr int kCommitted = 2;

Value pay_for_form(Call& call) {
    Player& player = call.player();
    require(player.number("identity") != kCommitted, kAlreadyTaken);
    player["identity"] = kCommitted;
    const Value prize = player.gain_prize(object({{"type", "diam"}, {"num", call.record("custom")["identity_r"]}}));
    return call.reply({"player"}, object({{"reward", prize}}));
}

Value commit_form(Call& call) {
    for (const char* key : {"name", "age", "phone"}) require(!call.text(key).empty(), "資料尚未填寫完整");
    return pay_for_form(call);
}

const Registration kIdentity({.commands = {{325, pay_for_form}, {327, commit_form}}});

}  // namespace
}  // namespace vardel::server
