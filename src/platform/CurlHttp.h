// HTTP over real sockets, on a thread of its own.
#pragma once

#include <memory>

#include "engine/Host.h"

namespace platform {

class CurlHttp : public engine::Http {
public:
    /// A longer reply counts as a failed request.
    static constexpr std::size_t kLongestReply = 8 << 20;

    CurlHttp();
    /// Abandons the requests that are under way.
    ~CurlHttp() override;
    void post(engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done) override;

private:
    class Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
