/*
 * Runs WebSocket connections on one worker thread and hands their events to the stage. A
 * BeastSocket is what the caller holds; it posts each call to the worker's context, where a
 * Connection does the work, so the connection's state needs no lock. A connection resolves,
 * connects, shakes hands and then reads in a loop, each step starting the next through then(). A
 * bad URL, a failed step and a finished close lead to end(), which reports the closing once.
 */
#include "platform/BeastSockets.h"

#include <deque>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "engine/Stage.h"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using engine::SocketEvents;

class BeastSockets::Worker {
public:
    // stop() makes run() return without waiting for pending operations. The join must come before
    // the context is destroyed, because the thread still uses it.
    ~Worker() {
        context.stop();
        thread_.join();
    }
    asio::io_context context;

private:
    // Keeps run() from returning while there is nothing to do. It stands before the thread, so
    // that it is in place when run() starts.
    asio::executor_work_guard<asio::io_context::executor_type> busy_{context.get_executor()};
    std::thread thread_{[this] { context.run(); }};
};

namespace {

/// Lives on the worker's thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& context, SocketEvents events)
        : resolver_(context), stream_(context), events_(std::move(events)) {}

    void open(std::string_view url) {
        constexpr std::string_view kScheme = "ws://";
        if (!url.starts_with(kScheme)) return end(asio::error::invalid_argument);
        url.remove_prefix(kScheme.size());
        authority_ = url.substr(0, url.find('/'));
        path_ = url.size() > authority_.size() ? url.substr(authority_.size()) : "/";
        const std::size_t colon = authority_.rfind(':');
        resolver_.async_resolve(authority_.substr(0, colon), colon == url.npos ? "80" : authority_.substr(colon + 1),
                                then(&Connection::connect));
    }

    void send(std::string text) {
        // Text sent before the opening or after close() is dropped, not queued.
        if (!open_) return;
        outbox_.push_back(std::move(text));
        // A size of 1 means that no write was under way. The text being written stays at the front
        // until written() removes it, because the stream allows one write at a time and reads from
        // that string.
        if (outbox_.size() == 1) write();
    }

    void close() {
        if (ended_ || std::exchange(closing_, true)) return;
        // Before the opening there is nobody to say goodbye to, so the connection ends at once.
        if (!std::exchange(open_, false)) return end({});
        // With texts still queued, the running chain of writes sends them first and then reaches
        // the goodbye by itself.
        if (outbox_.empty()) write();
    }

private:
    /// A completion handler that goes on with `next`, or ends the connection on an error.
    template <class... Results>
    std::function<void(beast::error_code, Results...)> then(void (Connection::*next)(Results...)) {
        // Holding `self` keeps the connection alive for as long as an operation is pending, even
        // when its BeastSocket is gone.
        return [self = shared_from_this(), next](beast::error_code error, Results... results) {
            if (error || self->ended_) return self->end(error);
            (self.get()->*next)(results...);
        };
    }

    void connect(tcp::resolver::results_type endpoints) {
        // This deadline covers the TCP connect only. shake_hands() lifts it, because the WebSocket
        // layer brings timeouts of its own and the two must not run together.
        stream_.next_layer().expires_after(std::chrono::seconds(30));
        stream_.next_layer().async_connect(endpoints, then(&Connection::shake_hands));
    }

    void shake_hands(tcp::endpoint) {
        stream_.next_layer().expires_never();
        stream_.set_option(beast::websocket::stream_base::timeout::suggested(beast::role_type::client));
        stream_.read_message_max(BeastSockets::kLongestMessage);
        stream_.async_handshake(authority_, path_, then(&Connection::opened));
    }

    void opened() {
        open_ = true;
        report(events_.opened);
        stream_.async_read(inbox_, then(&Connection::received));
    }

    void received(std::size_t size) {
        // Binary messages are passed over. The buffer is emptied either way, since the next read
        // would append to what is left in it.
        if (stream_.got_text()) report(events_.message, beast::buffers_to_string(inbox_.data()));
        inbox_.consume(size);
        stream_.async_read(inbox_, then(&Connection::received));
    }

    /// The next message; after the last one, the goodbye if that is due.
    void write() {
        if (!outbox_.empty()) {
            stream_.async_write(asio::buffer(outbox_.front()), then(&Connection::written));
        } else if (closing_) {
            stream_.async_close(beast::websocket::close_code::normal, then(&Connection::said_goodbye));
        }
    }

    void written(std::size_t) {
        outbox_.pop_front();
        write();
    }

    void said_goodbye() { end({}); }

    void end(beast::error_code error) {
        if (std::exchange(ended_, true)) return;
        open_ = false;
        // Cancelling and closing make pending operations complete, and their handlers then find
        // ended_ set and go no further.
        resolver_.cancel();
        stream_.next_layer().close();
        // A failure is reported before the closing, but not when we were closing ourselves or the
        // other side closed in due form.
        if (error && !closing_ && error != beast::websocket::error::closed) report(events_.failed, error.message());
        report(events_.closed);
    }

    template <class Callback, class... Args>
    static void report(const Callback& callback, Args... args) {
        // The lambda takes copies of the callback and its arguments, so it needs nothing from the
        // connection when it runs.
        if (callback) engine::stage().deliver([=] { callback(args...); });
    }

    tcp::resolver resolver_;
    beast::websocket::stream<beast::tcp_stream, false> stream_;
    SocketEvents events_;
    std::string authority_;
    std::string path_;
    beast::flat_buffer inbox_;
    // A deque, because adding at the back leaves the string that is being written where it is.
    std::deque<std::string> outbox_;
    bool open_ = false;
    bool closing_ = false;
    bool ended_ = false;
};

/// The main thread's end of a connection.
class BeastSocket : public engine::Socket {
public:
    BeastSocket(std::shared_ptr<BeastSockets::Worker> worker, std::string url, SocketEvents events)
        : worker_(std::move(worker)), connection_(std::make_shared<Connection>(worker_->context, std::move(events))) {
        on_worker([url = std::move(url)](Connection& connection) { connection.open(url); });
    }
    ~BeastSocket() override { BeastSocket::close(); }

    void send(std::string text) override {
        on_worker([text = std::move(text)](Connection& connection) { connection.send(text); });
    }
    void close() override { on_worker(&Connection::close); }

private:
    // The task shares the connection, so the close() posted by the destructor still finds it after
    // this object is gone.
    void on_worker(std::function<void(Connection&)> task) {
        asio::post(worker_->context, [connection = connection_, task = std::move(task)] { task(*connection); });
    }

    // Declared before connection_ and so released after it: the connection's resolver and stream
    // need the worker's context.
    std::shared_ptr<BeastSockets::Worker> worker_;
    std::shared_ptr<Connection> connection_;
};

}  // namespace

BeastSockets::BeastSockets() : worker_(std::make_shared<Worker>()) {}

std::unique_ptr<engine::Socket> BeastSockets::connect(const std::string& url, SocketEvents events) {
    return std::make_unique<BeastSocket>(worker_, url, std::move(events));
}

}  // namespace platform
