// System messages about friends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Json.h"

namespace vardel {

// Describes one system message, while MessageComp holds the current list and lends it out by
// reference, so a later reply changes what the holder of that reference sees.
struct MessageItem {
    // The values to compare type with; its default of 0 matches none of them.
    static constexpr int kFriendRequest = 1, kEnergyGift = 2, kRemoved = 3;

    void init_with_json(const JsonValue& json);
    void print_self() const {}

    std::uint64_t id = 0;
    int type = 0;
    /// A nickname.
    std::string sender;
};

class MessageComp {
public:
    void init_with_json(const JsonValue& json);
    const std::vector<MessageItem>& messages() const { return messages_; }
    void print_messages() const {}

private:
    std::vector<MessageItem> messages_;
};

}  // namespace vardel
