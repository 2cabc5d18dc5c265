/*
 * Posts HTTP requests through one curl multi handle on a worker thread and hands the replies to
 * the stage. add() queues a Transfer under the lock and wakes the worker, which prepares it and
 * drives it along with the others. curl keeps pointers into a Transfer, so it must stay at its
 * address from prepare() until its handle is removed.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "engine/Stage.h"
#include "platform/Handle.h"

namespace platform {

using namespace engine;

namespace {

struct Transfer {
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    std::string body;
    Handle<curl_slist, curl_slist_free_all> headers;
    Handle<CURL, curl_easy_cleanup> easy;

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Taking fewer bytes than were offered makes curl abort the transfer, so a reply that is
        // too long ends as an error and not as a cut-off body.
        if (body.size() + count > CurlHttp::kLongestReply) return 0;
        body.append(bytes, count);
        return count;
    }

    CURL* prepare() {
        // An empty "Expect" keeps a long body from waiting for the server's go-ahead.
        request.headers.push_back("Expect:");
        for (const std::string& header : request.headers) {
            // The old list is released before the append, because it lives on inside the returned
            // one and reset() must not free it.
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        }
        easy.reset(curl_easy_init());
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
        // curl does not copy the body, which is why the request is kept in the Transfer. With its
        // size given, it may contain zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout_seconds * 1000));
        // Keeps curl from using signals for its timeouts, which do not go with several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        return handle;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 404 is still a completed transfer and arrives with its status and
        // body; only a failed transfer fills in `error`.
        HttpResponse response = result == CURLE_OK ? HttpResponse{static_cast<int>(status), std::move(body)}
                                                   : HttpResponse{.error = curl_easy_strerror(result)};
        stage().deliver([done = std::move(done), response = std::move(response)] { done(response); });
    }
};

}  // namespace

class CurlHttp::Worker {
public:
    // The wakeup cuts short a poll that may last a minute. After the join no other thread uses the
    // lists, and the running handles leave the multi handle before their transfers free them.
    // Callbacks of unfinished transfers are not called.
    ~Worker() {
        stopping_ = true;
        curl_multi_wakeup(multi_.get());
        thread_.join();
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer.easy.get());
    }

    void add(Transfer transfer) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(transfer));
        curl_multi_wakeup(multi_.get());
    }

private:
    void run() {
        constexpr int kLongestSleepMs = 60'000;
        while (!stopping_) {
            start_waiting();
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) finish(*message);
            // A wakeup that arrives before the poll makes it return at once, so a request added in
            // between does not have to wait.
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void start_waiting() {
        const std::lock_guard lock(mutex_);
        for (Transfer& transfer : waiting_) curl_multi_add_handle(multi_.get(), transfer.prepare());
        // Splicing moves the list nodes and not the transfers, so the pointers given to curl in
        // prepare() stay valid.
        running_.splice(running_.end(), waiting_);
    }

    // Taken by value, since curl's own message does not survive the removal of its handle.
    void finish(CURLMsg message) {
        curl_multi_remove_handle(multi_.get(), message.easy_handle);
        running_.remove_if([&](Transfer& transfer) {
            if (transfer.easy.get() != message.easy_handle) return false;
            transfer.finish(message.data.result);
            return true;
        });
    }

    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    std::mutex mutex_;
    std::list<Transfer> waiting_;
    std::list<Transfer> running_;
    std::atomic<bool> stopping_ = false;
    // Declared last, so that run() finds the other members built.
    std::thread thread_{[this] { run(); }};
};

CurlHttp::CurlHttp() {
    // Must come before the worker, whose construction already uses curl.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>();
}

CurlHttp::~CurlHttp() = default;

void CurlHttp::post(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    worker_->add({std::move(request), std::move(done)});
}

}  // namespace platform
