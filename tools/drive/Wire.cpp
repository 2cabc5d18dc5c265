/*
 * Stands between the game and its network, which is either a server in this process or real
 * connections. Wire::post records a request, then sends it on, answers it with a planned response,
 * or has it disturbed or delayed. Late answers wait in held_, ordered by the virtual time at which
 * they are due, until advance moves the clock past them and gives them to the stage. The callbacks
 * keep a pointer to the Wire, so it must outlive the requests and sockets made through it.
 */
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

// A chat connection to the server in this process. id_ holds a value just while the chat is open,
// so a send after close is dropped and a second close does nothing.
class LocalSocket : public Socket {
public:
    LocalSocket(std::shared_ptr<Server> server, const SocketEvents& events)
        : server_(std::move(server)), closed_(events.closed) {
        // Handed over before the chat is opened, so the opened event goes to the stage ahead of
        // any frame.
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
        // std::exchange empties id_ before close_chat runs, so closed_ is delivered once even
        // though the destructor closes again.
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
        // The server handles the request here, before post returns; just the callback goes through
        // the stage. The status is 200 whatever the body says.
        stage().deliver([done, body = server_->handle(request.url, request.body)] { done({200, body}); });
    }
    std::unique_ptr<Socket> connect(const std::string&, SocketEvents events) override {
        return std::make_unique<LocalSocket>(server_, events);
    }

private:
    std::shared_ptr<Server> server_;
};

// Takes the digits after the last "cid=": a URL ending in "cid=1203&v=2" gives 1203. Without the
// parameter, or without digits after it, the result is 0.
int cid_of(const std::string& url) {
    constexpr std::string_view kParameter = "cid=";
    const std::size_t place = url.rfind(kParameter);
    return place == url.npos ? 0 : std::atoi(url.c_str() + place + kParameter.size());
}

// Changes its own copy at each level, so the caller's value keeps its fields and the masking stays
// in what is printed.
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
        // Must come before the move below, which leaves `text` without its contents.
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
        // One object serves as both Http and Sockets, so requests and chat reach the same server.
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
        // Lowered before `done` runs, so a request that `done` sends in turn is counted on its own
        // and is_busy stays true for it.
        --unanswered_;
        trace("<-", cid,
              response.status == 200 ? response.body : fmt::format("{} {}", response.status, response.error));
        done(response);
    };
    // Each planned delay serves one request, in the order the delays were added. This branch comes
    // first, so a delayed request is never disturbed.
    if (auto& delays = delays_[cid]; !delays.empty()) {
        const double seconds = delays.front();
        delays.pop_front();
        // The script goes on meanwhile, as a player would.
        --unanswered_;
        const auto hold = [this, seconds, answer](const HttpResponse& response) {
            // The delay counts from the moment the response reaches this point: one that comes at
            // 10 with a delay of 3 is released by the advance that reaches 13. The count goes up
            // again on release to balance the decrement in `answer`.
            held_.emplace(now_ + seconds, [this, answer, response] {
                ++unanswered_;
                answer(response);
            });
        };
        // An answer planned for the request comes as late, in place of the server's.
        if (auto& planned = planned_[cid]; !planned.empty()) {
            hold(planned.front());
            planned.pop_front();
            return;
        }
        return http_->post(std::move(request), hold);
    }
    auto& planned = planned_[cid];
    if (planned.empty()) {
        // With 30 percent, rolls of 1 to 30 disturb the request. At zero no number is drawn, and a
        // planned answer is never disturbed.
        if (disturbed_percent_ > 0 && std::uniform_int_distribution(1, 100)(random_) <= disturbed_percent_) {
            return disturbed_post(std::move(request), cid, answer);
        }
        return http_->post(std::move(request), answer);
    }
    // The response is copied into the callback before pop_front destroys it.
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

void Wire::disturb(int percent, std::uint32_t seed) {
    disturbed_percent_ = percent;
    random_.seed(seed);
}

void Wire::advance(double seconds) {
    now_ += seconds;
    while (!held_.empty() && held_.begin()->first <= now_) {
        // Moved out and erased before delivery, so the entry is gone whatever the answer adds to
        // held_. Answers leave in order of their times, and those due at the same time in the
        // order they were added.
        auto answer = std::move(held_.begin()->second);
        held_.erase(held_.begin());
        stage().deliver(std::move(answer));
    }
}

void Wire::hold_back(std::function<void()> answer, float longest_seconds) {
    held_.emplace(now_ + std::uniform_real_distribution(0.f, longest_seconds)(random_), std::move(answer));
}

// Picks one of five faults with equal chance. The first three make up a response without sending
// the request, while Mangle and Delay do send it and hold back what returns. Unlike a request with
// a planned delay, a disturbed one counts as unanswered until its release, so is_busy stays true
// meanwhile.
void Wire::disturbed_post(HttpRequest request, int cid, std::function<void(const HttpResponse&)> answer) {
    constexpr float kLongestDelay = 8;
    enum Fault { Drop, Status, Refusal, Mangle, Delay, kFaults };
    const auto hold = [this, answer](HttpResponse response, float longest) {
        hold_back([answer, response = std::move(response)] { answer(response); }, longest);
    };
    switch (std::uniform_int_distribution(0, kFaults - 1)(random_)) {
        case Drop:
            return hold({.error = "dropped"}, kLongestDelay);
        case Status:
            return hold({std::uniform_int_distribution(0, 1)(random_) ? 500 : 404}, kLongestDelay);
        case Refusal: {
            const int code = std::uniform_int_distribution(-1, 9999)(random_);
            // A drawn 0 becomes 1, so that a refusal never carries the code 0 that mangled puts on
            // its replies.
            return hold({200, fmt::format(R"({{"cid":{},"code":{},"content":"亂碼"}})", cid, code ? code : 1)},
                        kLongestDelay);
        }
        case Mangle:
            return http_->post(std::move(request), [this, cid, hold](const HttpResponse& response) {
                hold({response.status, mangled(cid, response.body), response.error}, kLongestDelay);
            });
        default:
            return http_->post(std::move(request),
                               [hold](const HttpResponse& response) { hold(response, kLongestDelay); });
    }
}

/// A reply broken in one of the ways a faulty server or line breaks one.
std::string Wire::mangled(int cid, const std::string& body) {
    // Each entry must be valid JSON, because the case that swaps one value uses the parsed result
    // without checking it.
    static const char* const kContents[] = {
        "null",
        "[]",
        "{}",
        "\"\"",
        "-1",
        "0",
        "1e300",
        "true",
        R"({"list":null})",
        R"([[],{},null,"x",-5])",
        R"({"coin":"many","items":{"a":1},"list":[{"id":"x"}]})",
    };
    // `size` must not be 0, as size - 1 would wrap round to a huge bound; the callers rule out
    // empty input first.
    const auto pick = [this](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
    };
    switch (std::uniform_int_distribution(0, 4)(random_)) {
        case 0:  // Cut short.
            // pick gives at most size - 1, so at least one byte is lost: ten bytes leave 0 to 9.
            return body.substr(0, body.empty() ? 0 : pick(body.size()));
        case 1:  // Another content altogether.
            return fmt::format(R"({{"cid":{},"code":0,"content":{}}})", cid, kContents[pick(std::size(kContents))]);
        case 2: {  // One value of the right reply turned into another type.
            auto json = vardel::JsonValue::parse(body);
            if (!json) return body;
            Value reply = json->to_value();
            Value* place = &reply;
            // Steps into a random child up to six times, stopping at a plain value or an empty
            // container, and what it reaches is replaced. In {"content":{"coin":5}} that is the 5.
            // An empty or plain reply is replaced whole.
            for (int depth = 0; depth < 6 && (place->is_dict() || place->is_array()) && !place->empty(); ++depth) {
                if (place->is_array()) {
                    place = &place->edit_items()[pick(place->size())];
                } else {
                    const auto keys = place->keys();
                    place = &place->edit(keys[pick(keys.size())]);
                }
            }
            const auto broken = vardel::JsonValue::parse(kContents[pick(std::size(kContents))]);
            *place = broken->to_value();
            return vardel::write_json(reply);
        }
        case 3: {  // A byte flipped.
            std::string flipped = body;
            // Flips one bit, so the byte always changes but the text may still parse: '1' with bit
            // 1 flipped is '3'.
            if (!flipped.empty()) flipped[pick(flipped.size())] ^= static_cast<char>(1 << pick(8));
            return flipped;
        }
        default:
            return "<html>502 Bad Gateway</html>";
    }
}

// An empty `text` is found in any body, so it counts all the requests with this number.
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
    // A body that is not JSON, such as an HTML error page, is printed as it came.
    fmt::print("{} {} {}", arrow, cid == kChat ? "chat" : std::to_string(cid),
               json ? vardel::write_json(masked(json->to_value())) : body + '\n');
}

}  // namespace drive
