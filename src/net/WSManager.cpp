/*
 * Keeps one chat socket at a time and turns its events into notifications and chat data. connect()
 * replaces the socket and ties the new handlers to a generation number; text frames then pass
 * through on_message() into the chat component, and listeners are notified after that.
 */
#include "net/WSManager.h"

#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "data/ChatComp.h"
#include "data/DataManager.h"
#include "engine/Lasting.h"

namespace vardel {

WSManager* WSManager::Inst() {
    return &lasting<WSManager>();
}

WSManager::WSManager() {
    observe(notify::kSessionEnded, [this](const Value& closes_chat) {
        if (closes_chat.as_bool()) disconnect();
    });
}

void WSManager::connect() {
    socket_.reset();
    open_ = false;
    // Wraps a handler so that it runs only while its own generation is the latest. After a second
    // connect() generation_ is 2, so a late close from socket 1 cannot reset socket 2.
    const auto while_current = [this, generation = ++generation_](auto handler) {
        return [=, this](const auto&... arguments) {
            if (generation == generation_) handler(arguments...);
        };
    };
    SocketEvents events{
        .opened = while_current([this] {
            open_ = true;
            post(notify::kOpenChat);
        }),
        .message = while_current([this](const std::string& text) { on_message(text); }),
        .failed = [](const std::string&) {},
        .closed = while_current([this] {
            socket_.reset();
            open_ = false;
        }),
    };
    socket_ = host().sockets->connect(ConfigManager::Inst()->chat_addr, std::move(events));
}

void WSManager::send(const std::string& text) {
    if (socket_) socket_->send(text);
}

void WSManager::disconnect() {
    if (socket_ && open_) socket_->close();
}

void WSManager::on_message(const std::string& text) {
    if (DataManager::Inst()->getChatOut()) return;
    ChatComp* chat = DataManager::Inst()->getChat();
    // Text that does not parse becomes a default value and goes through the same checks as a
    // parsed frame.
    const JsonValue frame = JsonValue::parse(text).value_or(JsonValue());
    if (frame.has("reply")) {
        // An interval that is not a number reads as 0 rather than failing.
        chat->setInterval(frame["reply"].as_int());
        post(notify::kChatReply);
    } else if (ChatItem item; item.init_with_json(frame)) {
        chat->receive(item);
        post(notify::kNewChat, item.to_value());
    }
}

}  // namespace vardel
