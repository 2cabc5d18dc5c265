/*
 * Runs CurlHttp and BeastSockets against small scripted servers on loopback. A Peer serves one
 * connection on its own thread, while the test thread starts a request and then ticks the stage
 * until the callbacks have reported an outcome. Callbacks write to locals of the helper that waits
 * for them, so the helper must not return before the last one it expects.
 */
#include <gmock/gmock.h>

#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>

#include "engine/Stage.h"
#include "platform/BeastSockets.h"
#include "platform/CurlHttp.h"

namespace platform {
namespace {

using namespace engine;
namespace beast = boost::beast;
namespace http = beast::http;
using boost::asio::ip::tcp;
using testing::ElementsAre;

/// Serves one connection on a free loopback port. Without a script it refuses connections.
class Peer {
public:
    explicit Peer(std::function<void(tcp::socket)> script = {}) {
        // Port 0 lets the system pick a free one. A bound port that does not listen refuses
        // connections, and holding it keeps other programs from taking it.
        acceptor_.bind({boost::asio::ip::address_v4::loopback(), 0});
        if (!script) return;
        // Listening starts before the constructor returns, so a client that connects ahead of
        // accept() waits in the queue instead of being refused.
        acceptor_.listen();
        thread_ = std::jthread([this, script] { script(acceptor_.accept()); });
    }
    std::string url(const std::string& scheme) const {
        return scheme + "://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + "/path?cid=1";
    }

private:
    boost::asio::io_context context_;
    tcp::acceptor acceptor_{context_, tcp::v4()};
    // Declared last so that it is destroyed first: its destructor joins the script while the
    // acceptor and context still exist. A scripted Peer therefore needs a client, or the join
    // waits in accept().
    std::jthread thread_;
};

void run_frames_until(const std::function<bool()>& done) {
    // Gives up after 20,000 frames, at least 20 seconds, without reporting it, so callers must
    // check the result themselves.
    for (int frames = 0; frames < 20'000 && !done(); ++frames) {
        stage().tick(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpResponse post_to(const std::string& url, float timeout = 20) {
    CurlHttp client;
    std::optional<HttpResponse> response;
    client.post({url, {"Web-Scope: test"}, "body", timeout}, [&, caller = std::this_thread::get_id()](const auto& got) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        response = got;
    });
    run_frames_until([&] { return response.has_value(); });
    return response.value();
}

/// Answers with the request's target, scope and body, and then `padding` spaces.
auto echo(int status, std::size_t padding = 0) {
    return [=](tcp::socket socket) {
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(socket, buffer, request);
        http::response<http::string_body> response(static_cast<http::status>(status), 11);
        response.body() = std::string(request.target()) + ' ' + std::string(request["Web-Scope"]) + ' ' +
                          request.body() + std::string(padding, ' ');
        // Sets the content length from the body, so it has to follow the assignment above.
        response.prepare_payload();
        // A client may hang up in the middle of a long reply; an exception leaving this thread
        // would end the whole test program.
        beast::error_code ignored;
        http::write(socket, response, ignored);
    };
}

TEST(CurlHttpTest, DeliversAnyStatusWithItsBody) {
    for (const int status : {200, 500}) {
        const HttpResponse response = post_to(Peer(echo(status)).url("http"));
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, "/path?cid=1 test body");
    }
}

TEST(CurlHttpTest, FailuresHaveNoStatus) {
    const Peer silent([](tcp::socket socket) {
        // Reads without answering until the client hangs up, which leaves the timeout of 1 second
        // as the way out and then lets the thread finish.
        char byte = 0;
        for (beast::error_code error; !error;) socket.read_some(boost::asio::buffer(&byte, 1), error);
    });
    // In order: a refused connection, a timeout, a scheme other than HTTP, and a reply whose
    // padding alone equals the limit, so the 21 echoed characters push it over.
    for (const HttpResponse& response :
         {post_to(Peer().url("http")), post_to(silent.url("http"), 1), post_to("file:///dev/null"),
          post_to(Peer(echo(200, CurlHttp::kLongestReply)).url("http"))}) {
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.error, "");
    }
}

/// Says hello once the socket is open, and closes it after the first message.
std::vector<std::string> converse(const std::string& url) {
    std::vector<std::string> events;
    // The handlers capture this variable before connect() fills it, so `opened` must not run until
    // connect() has returned.
    std::unique_ptr<Socket> socket;
    const auto opened = [&] {
        events.push_back("opened");
        socket->send("你好");
    };
    const auto message = [&](const std::string& text) {
        events.push_back(text);
        socket->close();
    };
    socket = BeastSockets().connect(url, {opened, message, [&](const std::string&) { events.push_back("failed"); },
                                          [&] { events.push_back("closed"); }});
    run_frames_until([&] { return !events.empty() && events.back() == "closed"; });
    return events;
}

auto echo_frame(std::size_t padding) {
    return [=](tcp::socket socket) {
        beast::websocket::stream<tcp::socket, false> stream(std::move(socket));
        stream.accept();
        beast::flat_buffer buffer;
        stream.read(buffer);
        beast::error_code ignored;
        stream.write(boost::asio::buffer(beast::buffers_to_string(buffer.data()) + std::string(padding, ' ')), ignored);
        // Waits for the client's closing frame, which the stream answers during the read.
        // Returning earlier would drop the connection before the closing handshake.
        stream.read(buffer, ignored);
    };
}

TEST(BeastSocketsTest, EveryConversationEndsInClosed) {
    EXPECT_THAT(converse(Peer(echo_frame(0)).url("ws")), ElementsAre("opened", "你好", "closed"));
    // The padding equals the limit and the greeting adds 6 bytes in UTF-8, so the message is too
    // long and `failed` comes before `closed`.
    EXPECT_THAT(converse(Peer(echo_frame(BeastSockets::kLongestMessage)).url("ws")),
                ElementsAre("opened", "failed", "closed"));
    EXPECT_THAT(converse(Peer().url("ws")), ElementsAre("failed", "closed"));
    EXPECT_THAT(converse(""), ElementsAre("failed", "closed"));
}

}  // namespace
}  // namespace platform
