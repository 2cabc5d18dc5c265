// Puts a Server on the loopback interface, on a thread of its own, for as long as the Listener lives.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace vardel::server {

class Server;

struct Ports {
    std::uint16_t http = 9765;  // "/account" and "/game"
    std::uint16_t chat = 20168;
};
inline constexpr Ports kFreePorts{0, 0};

struct PortInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Listener {
public:
    // Listens by the time it returns. Throws PortInUse, or std::runtime_error for any other failure.
    explicit Listener(Server& server, Ports ports = {});
    ~Listener();

    Ports ports() const;
    std::string account_url() const;
    std::string chat_url() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace vardel::server
