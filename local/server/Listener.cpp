/*
 * Serves HTTP and WebSocket chat from one io_context, run by a single thread that the Listener
 * starts and joins. Each accepted socket becomes a connection object, kept alive by the shared
 * pointers in its pending handlers; when none is left, it is destroyed and its socket closes. An
 * HTTP connection cycles through reading, answering and writing, while a chat connection keeps
 * reading and sends frames from its own queue. The connections need no locks, because their
 * handlers all run on that one thread.
 */
#include "server/Listener.h"

#include <fmt/core.h>

#include <array>
#include <deque>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/Server.h"

namespace vardel::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;

constexpr std::chrono::seconds kStallLimit{60};
constexpr std::size_t kReadLimit = 64 * 1024;
constexpr std::size_t kChatBacklogLimit = 1024;

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Server& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {}

    void start() {
        // A parser reads only one message, so each request gets a new one. The buffer is kept, as
        // it may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(kReadLimit);
        // This one deadline also covers writing the reply and draining, since it is renewed only
        // when the next request begins.
        stream_.expires_after(kStallLimit);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](error_code error, std::size_t) { self->answer(error); });
    }

private:
    void answer(error_code error) {
        // A client that has left or stalled gets no answer. Other read errors still get a refusal,
        // built from whatever target was parsed.
        if (error == http::error::end_of_stream || error == beast::error::timeout) return;
        const auto& request = parser_->get();
        const std::string url(request.target());
        // Such as a body that is too long.
        const std::string reply = error ? server_.refuse(url) : server_.handle(url, request.body());
        response_ = {http::status::ok, 11, reply};
        response_.set(http::field::content_type, "application/json; charset=utf-8");
        // After a read error the rest of the input may be the middle of a request, so the
        // connection is not used again.
        response_.keep_alive(!error && request.keep_alive());
        // Sets the content length from the body, so it must come after the body is in place. The
        // response is a member because the write refers to it until it completes.
        response_.prepare_payload();
        http::async_write(stream_, response_, [self = shared_from_this()](error_code failed, std::size_t) {
            if (failed) return;
            if (self->response_.keep_alive()) return self->start();
            self->stream_.socket().shutdown(tcp::socket::shutdown_send, failed);
            self->drain();
        });
    }

    // Closing with input unread would reset the connection and lose the reply.
    void drain() {
        // Ends when the client closes, on an error or at the stream's deadline; then the last
        // shared pointer goes and the socket closes.
        stream_.async_read_some(asio::buffer(discarded_), [self = shared_from_this()](error_code error, std::size_t) {
            if (!error) self->drain();
        });
    }

    Server& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::array<char, 4096> discarded_;
};

class ChatConnection : public std::enable_shared_from_this<ChatConnection> {
public:
    ChatConnection(Server& server, tcp::socket socket) : server_(server), socket_(std::move(socket)) {}
    ~ChatConnection() { server_.close_chat(id_); }

    void start() {
        // Only the handshake has a time limit. Once joined, a client may stay silent for as long
        // as it likes.
        socket_.set_option(websocket::stream_base::timeout{kStallLimit, websocket::stream_base::none(), false});
        socket_.read_message_max(kReadLimit);
        socket_.async_accept([self = shared_from_this()](error_code error) {
            if (!error) self->join();
        });
    }

private:
    void join() {
        // Frames may come from any thread that calls the server.
        id_ = server_.open_chat([weak = weak_from_this(), executor = socket_.get_executor()](const std::string& frame) {
            // Posting moves the frame to the connection's thread, the only one to touch the queue
            // and the socket. The weak pointer keeps the server's callback from holding the
            // connection alive, which would stop the destructor from ever closing the chat.
            asio::post(executor, [weak, frame] {
                if (const auto self = weak.lock()) self->enqueue(frame);
            });
        });
        read();
    }

    void read() {
        socket_.async_read(buffer_, [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return;
            if (self->socket_.got_text()) {
                self->server_.send_chat(self->id_, beast::buffers_to_string(self->buffer_.data()));
            }
            // Reads append to the buffer, so without this the next message would start with the
            // previous one. Binary messages are dropped here unread.
            self->buffer_.clear();
            self->read();
        });
    }

    void enqueue(const std::string& frame) {
        if (backlog_.size() >= kChatBacklogLimit) return;  // A client that does not read misses messages.
        backlog_.push_back(frame);
        // Only one write may be in progress at a time. A size of 1 means that none is; otherwise
        // the running write goes on to this frame when it finishes.
        if (backlog_.size() == 1) write();
    }

    void write() {
        socket_.async_write(asio::buffer(backlog_.front()), [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return;
            // The frame stays in the queue until now because the write uses its memory. Frames
            // added meanwhile do not move it.
            self->backlog_.pop_front();
            if (!self->backlog_.empty()) self->write();
        });
    }

    Server& server_;
    websocket::stream<tcp::socket, false> socket_;
    beast::flat_buffer buffer_;
    std::deque<std::string> backlog_;
    Server::ChatId id_ = 0;
};

tcp::acceptor listen_on(asio::io_context& io, std::uint16_t port) {
    try {
        // Port 0 lets the system choose a free port, so State reads the real number back from the
        // acceptor.
        return tcp::acceptor(io, {asio::ip::address_v4::loopback(), port});
    } catch (const boost::system::system_error& error) {
        const std::string message = fmt::format("cannot listen on port {}: {}", port, error.code().message());
        if (error.code() == asio::error::address_in_use) throw PortInUse(message);
        throw std::runtime_error(message);
    }
}

template <class Connection>
void accept(tcp::acceptor& acceptor, Server& server) {
    acceptor.async_accept([&](error_code error, tcp::socket socket) {
        if (!error) {
            // A failure to set this option is ignored, and the connection is served all the same.
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<Connection>(server, std::move(socket))->start();
        }
        // Waits for the next client, also after a failed accept. The handler holds references, so
        // the acceptor and the server must outlive the running io_context.
        accept<Connection>(acceptor, server);
    });
}

}  // namespace

struct Listener::State {
    explicit State(Ports wanted)
        : http(listen_on(io, wanted.http)),
          chat(listen_on(io, wanted.chat)),
          ports{http.local_endpoint().port(), chat.local_endpoint().port()} {}

    // The order of these members matters: the acceptors are built on io and must be destroyed
    // before it, and ports is read from both of them.
    asio::io_context io;
    tcp::acceptor http;
    tcp::acceptor chat;
    Ports ports;
    std::thread thread;
};

Listener::Listener(Server& server, Ports ports) : state_(std::make_unique<State>(ports)) {
    server.set_game_address(fmt::format("http://127.0.0.1:{}/game", state_->ports.http));
    accept<HttpConnection>(state_->http, server);
    accept<ChatConnection>(state_->chat, server);
    // The thread starts last, so the game address is set before any request is handled, and run()
    // finds the two accepts pending rather than returning for lack of work.
    state_->thread = std::thread([this] { state_->io.run(); });
}

Listener::~Listener() {
    // stop() does not wait for open connections; they are destroyed with the io_context, after the
    // join. Chat connections then still call close_chat, so the Server must outlive the Listener.
    state_->io.stop();
    state_->thread.join();
}

Ports Listener::ports() const {
    return state_->ports;
}

std::string Listener::account_url() const {
    return fmt::format("http://127.0.0.1:{}/account", state_->ports.http);
}

std::string Listener::chat_url() const {
    return fmt::format("ws://127.0.0.1:{}/chator", state_->ports.chat);
}

}  // namespace vardel::server
