// The far end of the game's connections: a loopback port that a test serves by hand, one connection at a time.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <future>
#include <thread>

#include "net/NetFixture.h"
#include "platform/BeastSockets.h"
#include "platform/CurlHttp.h"

namespace vardel {

namespace beast = boost::beast;
using boost::asio::ip::tcp;
using WebSocket = beast::websocket::stream<tcp::socket, false>;

/// The game with the desktop's own HTTP and WebSocket clients.
class WireTest : public NetTest {
protected:
    WireTest() {
        host().http = std::make_shared<platform::CurlHttp>();
        host().sockets = std::make_shared<platform::BeastSockets>();
    }

    /// Runs frames until `done` holds; false when that takes unreasonably long.
    static bool await(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            stage().tick(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    /// The next things to happen.
    Texts outcome() {
        await([&] { return !events.empty(); });
        return happened();
    }
    /// Does something that blocks while the game's frames go on.
    template <class F>
    static auto meanwhile(F work) {
        auto result = std::async(std::launch::async, work);
        await([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return result.get();
    }
    static std::string receive(WebSocket& peer) {
        beast::flat_buffer buffer;
        meanwhile([&] { return peer.read(buffer); });
        return beast::buffers_to_string(buffer.data());
    }
    std::string address(std::string_view scheme, std::string_view path) const {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port.local_endpoint().port(), path);
    }
    tcp::socket accept() {
        return meanwhile([&] { return port.accept(); });
    }

    boost::asio::io_context io;
    tcp::acceptor port{io, {boost::asio::ip::address_v4::loopback(), 0}};
};

}  // namespace vardel
