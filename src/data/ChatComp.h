// The world chat's history, kept for the whole run.
#pragma once

#include <string>
#include <vector>

#include "core/Json.h"
#include "data/Property.h"
#include "engine/Geometry.h"

namespace vardel {

struct ChatItem {
    static constexpr int kOrdinary = 0, kShout = 1;

    /// False when the frame is not a message.
    bool init_with_json(const JsonValue& json);
    void print_self() const {}
    /// The message as a frame, and as the payload of a notification.
    Value to_value() const;
    static ChatItem from_value(const Value& value);
    bool is_shout() const { return channel == kShout; }

    std::string name, chat, id;
    int channel = kOrdinary;
};

class ChatComp {
public:
    ChatComp() { initColors(); }

    /// Stores and counts a message that came in, and trims a history that has grown too long.
    void receive(const ChatItem& item);
    void addItem(ChatItem item) { Items_.push_back(std::move(item)); }
    void addShoutItem(ChatItem item) { ShoutItems_.push_back(std::move(item)); }
    /// The shouts that the chat bar has yet to show.
    int unread_shouts() const;
    void initColors();
    /// A colour for a sender's name.
    Color randColor() const;

    /// The seconds between shouts, as the server announces them.
    VARDEL_PROPERTY(int, Interval);
    VARDEL_PROPERTY(int, NewChatCount);
    /// Shouts received since launch, trimmed ones included.
    VARDEL_PROPERTY(int, NewShoutCount);
    /// The index of the shout that the chat bar shows next.
    VARDEL_PROPERTY(int, ShoutCursor);
    VARDEL_PROPERTY(std::vector<Color>, Colors);
    // Oldest first.
    VARDEL_PROPERTY(std::vector<ChatItem>, Items);
    VARDEL_PROPERTY(std::vector<ChatItem>, ShoutItems);

private:
    void trim();
};

}  // namespace vardel
