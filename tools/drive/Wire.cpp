#include "drive/Wire.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Json.h"
#include "engine/Stage.h"
#include "platform/BeastSockets.h"
#include "platform/CurlHttp.h"
#include "server/Server.h"

namespace drive {

using namespace engine;
using vardel::server::Server;

namespace {

class LocalSocket : public Socket {
public:
    LocalSocket(std::shared_ptr<Server> server, const SocketEvents& events)
        : server_(std::move(server)), closed_(events.closed) {
        if (events.opened) stage().deliver(events.opened);
        id_ = server_->open_chat([message = events.message](const std::string& frame) {
            if (message) stage().deliver([message, frame] { message(frame); });
        });
    }
    ~LocalSocket() override { LocalSocket::close(); }

    void send(std::string text) override {
        if (id_) server_->send_chat(*id_, text);
    }
    void close() override {
        if (!id_) return;
        server_->close_chat(*std::exchange(id_, {}));
        if (closed_) stage().deliver(closed_);
    }

private:
    std::shared_ptr<Server> server_;
    std::function<void()> closed_;
    std::optional<Server::ChatId> id_;
};

class LocalNetwork : public Http, public Sockets {
public:
    explicit LocalNetwork(std::shared_ptr<Server> server) : server_(std::move(server)) {}

    void post(HttpRequest request, std::function<void(const HttpResponse&)> done) override {
        stage().deliver([done, body = server_->handle(request.url, request.body)] { done({200, body}); });
    }
    std::unique_ptr<Socket> connect(const std::string&, SocketEvents events) override {
        return std::make_unique<LocalSocket>(server_, events);
    }

private:
    std::shared_ptr<Server> server_;
};

int cid_of(const std::string& url) {
    constexpr std::string_view kParameter = "cid=";
    const std::size_t place = url.rfind(kParameter);
    return place == url.npos ? 0 : std::atoi(url.c_str() + place + kParameter.size());
}

Value masked(Value value) {
    for (const std::string& key : value.keys()) {
        const bool is_secret = key == "password" || key == "skey" || key == "uuid";
        value.set(key, is_secret ? Value("***") : masked(value[key]));
    }
    return value;
}

}  // namespace

class Wire::RecordedSocket : public Socket {
public:
    RecordedSocket(Wire& wire, std::unique_ptr<Socket> socket) : wire_(wire), socket_(std::move(socket)) {}
    void send(std::string text) override {
        wire_.record(kChat, text);
        socket_->send(std::move(text));
    }
    void close() override { socket_->close(); }

private:
    Wire& wire_;
    std::unique_ptr<Socket> socket_;
};

Wire::Wire(std::shared_ptr<Server> server, bool traces) : traces_(traces) {
    if (server) {
        const auto local = std::make_shared<LocalNetwork>(std::move(server));
        http_ = local;
        sockets_ = local;
    } else {
        http_ = std::make_shared<platform::CurlHttp>();
        sockets_ = std::make_shared<platform::BeastSockets>();
    }
}

void Wire::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    const int cid = cid_of(request.url);
    record(cid, request.body);
    ++unanswered_;
    const auto answer = [this, cid, done](const HttpResponse& response) {
        --unanswered_;
        trace("<-", cid,
              response.status == 200 ? response.body : fmt::format("{} {}", response.status, response.error));
        done(response);
    };
    auto& planned = planned_[cid];
    if (planned.empty()) return http_->post(std::move(request), answer);
    stage().deliver([answer, response = planned.front()] { answer(response); });
    planned.pop_front();
}

std::unique_ptr<Socket> Wire::connect(const std::string& url, SocketEvents events) {
    events.message = [this, message = events.message](const std::string& text) {
        trace("<-", kChat, text);
        if (message) message(text);
    };
    return std::make_unique<RecordedSocket>(*this, sockets_->connect(url, std::move(events)));
}

int Wire::count(int cid, std::string_view text) const {
    return std::ranges::count_if(
        sent_, [&](const auto& sent) { return sent.first == cid && sent.second.find(text) != std::string::npos; });
}

void Wire::record(int cid, const std::string& body) {
    sent_.emplace_back(cid, body);
    trace("->", cid, body);
}

void Wire::trace(std::string_view arrow, int cid, const std::string& body) const {
    if (!traces_) return;
    const auto json = vardel::JsonValue::parse(body);
    fmt::print("{} {} {}", arrow, cid == kChat ? "chat" : std::to_string(cid),
               json ? vardel::write_json(masked(json->to_value())) : body + '\n');
}

}  // namespace drive
