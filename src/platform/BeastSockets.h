// WebSockets ("ws://HOST:PORT/PATH") over real sockets, on a thread of their own.
#pragma once

#include <memory>

#include "engine/Host.h"

namespace platform {

class BeastSockets : public engine::Sockets {
public:
    /// A longer message closes the socket.
    static constexpr std::size_t kLongestMessage = 64 << 10;

    BeastSockets();
    std::unique_ptr<engine::Socket> connect(const std::string& url, engine::SocketEvents events) override;

    class Worker;

private:
    /// Shared with the sockets, which may outlive this.
    std::shared_ptr<Worker> worker_;
};

}  // namespace platform
