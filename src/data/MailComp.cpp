/*
 * Keeps the mailbox in step with the server: a reply replaces the list, and a finished operation
 * removes one mail from it. Diamonds attached to a removed mail are reported to analytics on the
 * way out.
 */
#include "data/MailComp.h"

#include <fmt/core.h>
#include <algorithm>

#include "data/DataManager.h"
#include "data/Records.h"

namespace vardel {

namespace {

/// Its mails deliver purchases, which analytics already knows of as charges.
constexpr std::string_view kOrderSender = "sys_order";

}  // namespace

void Reward::init_with_json(const JsonValue& json) {
    if (!records::is_object(json)) return;
    coin = json["coin"].as_int();
    diam = json["diam"].as_int();
    piece = json["piece"].as_int();
    energy = json["energy"].as_int();
}

// False tells the caller that the entry was no object and that nothing was read.
bool MailItem::init_with_json(const JsonValue& json) {
    if (!json.is_object()) return false;
    id = records::long_id(json["id"]);
    send_time = json["send_time"].as_int();
    sender = json["sender"].as_string();
    title = json["title"].as_string();
    content = json["content"].as_string();
    // The reward's parser returns early when there is no object, so without this reset a reused
    // item would keep its old amounts.
    attachment = {};
    attachment.init_with_json(json["attachment"]);
    return true;
}

void MailComp::init_with_json(const JsonValue& json) {
    if (!json.is_array()) return;
    records::replace_items(mails_, json);
    // Indexes from item_index_by_mail_id refer to this reversed order, and go stale with the next
    // reply or removal.
    std::ranges::reverse(mails_);
    print_mails();
}

void MailComp::print_mails() const {
    for (const MailItem& mail : mails_) mail.print_self();
}

int MailComp::item_index_by_mail_id(std::uint64_t id) const {
    const auto mail = std::ranges::find(mails_, id, &MailItem::id);
    return mail == mails_.end() ? -1 : static_cast<int>(mail - mails_.begin());
}

void MailComp::handle_mail_oper(std::uint64_t id, int /*oper*/) {
    const auto mail = std::ranges::find(mails_, id, &MailItem::id);
    if (mail == mails_.end()) return;
    // Must come before the erase, which ends the life of the mail that is read here.
    if (const int diamonds = mail->attachment.diam; diamonds > 0 && mail->sender != kOrderSender) {
        DataManager::Inst()->onReward(diamonds, fmt::format("郵件贈予{}鑽石", diamonds));
    }
    mails_.erase(mail);
}

}  // namespace vardel
