/*
 * Lists, pays out and deletes the mails a player holds, and gives other features send_mail to put
 * one there. Listing, answering, sending and the news count each build an Inbox over the same
 * "mail" entry of the player, so a mail sent by another feature shows up in the next listing.
 * Answering takes the mail first and then either gains its attachment or checks that it may be
 * deleted.
 */
#include "server/features/Mail.h"

#include "server/Feature.h"
#include "server/Inbox.h"

namespace vardel::server {
namespace {

enum class Operation { Take = 1, Delete = 2 };

// What this sender's mails hold was paid for, so they cannot be deleted.
constexpr char kOrderSender[] = "sys_order";

Inbox mailbox(Call& call) {
    return Inbox(call.player(), "mail");
}

Value list_mail(Call& call) {
    return call.reply({"news"}, object({{"mail", mailbox(call).entries()}}));
}

Value answer_mail(Call& call) {
    const Value mail = mailbox(call).take(call);
    const auto operation = static_cast<Operation>(call.number("oper"));
    if (operation == Operation::Take) {
        call.player().gain(mail["attachment"]);
    } else {
        require(operation == Operation::Delete, kBadRequest);
        require(mail["sender"] != kOrderSender, "這封郵件只能領取");
    }
    const Value info = object({{"id", mail["id"]}, {"oper", call.body["oper"]}});
    return call.reply({"player", "purchase", "gashapon"}, object({{"info", info}}));
}

const Registration kMail({
    .commands = {{700, list_mail}, {701, answer_mail}},
    .news =
        [](Call& call) {
            return object({{"I", mailbox(call).entries().size()}});
        },
    .on_new_player = [](Call& call) { send_mail(call, rules("mail")["welcome"]); },
});

}  // namespace

void send_mail(Call& call, const Value& mail) {
    // The time is stamped here, so the mail texts kept in the rules need no send_time of their
    // own.
    mailbox(call).add(merged(mail, object({{"send_time", call.now}})));
}

}  // namespace vardel::server
