// The game's connections as the driver sees them: recorded, traced, and answered in its own way on request.
#pragma once

#include <deque>
#include <random>

#include "engine/Host.h"

namespace vardel::server {
class Server;
}

namespace drive {

class Wire : public engine::Http, public engine::Sockets {
public:
    /// The command number under which chat frames are recorded.
    static constexpr int kChat = -1;

    /// Without a server it uses real sockets.
    Wire(std::shared_ptr<vardel::server::Server> server, bool traces);

    void post(engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done) override;
    std::unique_ptr<engine::Socket> connect(const std::string& url, engine::SocketEvents events) override;

    bool is_busy() const { return unanswered_ > 0; }
    /// The next request with this number gets `response`, and does not reach the server.
    void intercept(int cid, engine::HttpResponse response) { planned_[cid].push_back(std::move(response)); }
    /// The next request with this number gets the server's reply, or the answer planned for it, `seconds` late, and
    /// the driver does not wait for it.
    void delay(int cid, double seconds) { delays_[cid].push_back(seconds); }
    /// The requests since the last mark whose body contains `text`.
    int count(int cid, std::string_view text) const;
    void mark() { sent_.clear(); }
    /// From now on `percent` of the requests fail, or are answered late (and so out of order), with an error, a
    /// status, nothing, or a mangled reply. Zero ends it; what is already held back still arrives.
    void disturb(int percent, std::uint32_t seed);
    /// Lets the held-back answers whose time has come through.
    void advance(double seconds);

private:
    class RecordedSocket;
    void record(int cid, const std::string& body);
    void trace(std::string_view arrow, int cid, const std::string& body) const;
    /// Holds `answer` back for a random while.
    void hold_back(std::function<void()> answer, float longest_seconds);
    void disturbed_post(engine::HttpRequest request, int cid, std::function<void(const engine::HttpResponse&)> answer);
    std::string mangled(int cid, const std::string& body);

    std::shared_ptr<engine::Http> http_;
    std::shared_ptr<engine::Sockets> sockets_;
    bool traces_;
    int unanswered_ = 0;
    std::map<int, std::deque<engine::HttpResponse>> planned_;
    std::map<int, std::deque<double>> delays_;
    std::vector<std::pair<int, std::string>> sent_;
    int disturbed_percent_ = 0;
    std::mt19937 random_;
    double now_ = 0;
    std::multimap<double, std::function<void()>> held_;
};

}  // namespace drive
