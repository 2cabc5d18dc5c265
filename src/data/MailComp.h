// The mailbox.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Json.h"

namespace vardel {

struct Reward {
    void init_with_json(const JsonValue& json);
    void print_self() const {}

    int coin = 0, diam = 0, piece = 0, energy = 0;
};

struct MailItem {
    bool init_with_json(const JsonValue& json);
    void print_self() const { attachment.print_self(); }

    std::uint64_t id = 0;
    int send_time = 0;
    std::string sender, title, content;
    Reward attachment;
};

class MailComp {
public:
    void init_with_json(const JsonValue& json);
    /// In the reverse of the server's order.
    const std::vector<MailItem>& mails() const { return mails_; }
    /// A hook for debugging: it prints nothing.
    void print_mails() const;
    /// -1 when there is no such mail.
    int item_index_by_mail_id(std::uint64_t id) const;
    /// Removes a mail that was taken or deleted; both operations end alike.
    void handle_mail_oper(std::uint64_t id, int oper);

private:
    std::vector<MailItem> mails_;
};

}  // namespace vardel
