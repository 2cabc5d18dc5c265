// The socket of the world chat. What arrives goes into the chat component.
#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"
#include "engine/Host.h"

namespace vardel {

/// Posts kOpenChat when the socket opens, and kNewChat with {"name", "chat", "id", "channel"} for each message.
class WSManager : public Owner {
public:
    static WSManager* Inst();
    WSManager();

    /// Closes the current socket, if any, and opens another.
    void connect();
    /// True from connect(), while the socket is still opening too, until it is closed.
    bool isConnected() const { return socket_ != nullptr; }
    /// Does nothing without a socket.
    void send(const std::string& text);
    /// Closes the current socket once it is open; one that is still opening is left to open.
    void disconnect();
    void show_barrage() {}

    /// Takes in one text frame.
    void on_message(const std::string& text);

private:
    std::unique_ptr<Socket> socket_;
    /// The current socket has opened and not yet closed.
    bool open_ = false;
    /// Counts the sockets, so that one that was replaced is no longer heard.
    int generation_ = 0;
};

}  // namespace vardel
