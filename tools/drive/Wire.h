// The game's connections as the driver sees them: recorded, traced, and answered in its own way on request.
#pragma once

#include <deque>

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
    /// The requests since the last mark whose body contains `text`.
    int count(int cid, std::string_view text) const;
    void mark() { sent_.clear(); }

private:
    class RecordedSocket;
    void record(int cid, const std::string& body);
    void trace(std::string_view arrow, int cid, const std::string& body) const;

    std::shared_ptr<engine::Http> http_;
    std::shared_ptr<engine::Sockets> sockets_;
    bool traces_;
    int unanswered_ = 0;
    std::map<int, std::deque<engine::HttpResponse>> planned_;
    std::vector<std::pair<int, std::string>> sent_;
};

}  // namespace drive
