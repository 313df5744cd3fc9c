#pragma once

#include "engine/platform/HttpTransport.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Scheduler;

/// Sends requests one after another on a worker thread; the replies come through the main-thread queue:
///
///     http().send({.url = address}, [](const HttpResponse& response) { ... });
///
/// It speaks only http and https. What is still under way when the engine ends is abandoned.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient(HttpTransport& transport, Scheduler& scheduler);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Main thread only. The callback never leaves that thread, so it may hold a Ref or a Weak.
    void send(HttpRequest request, Callback onReply = {});

private:
    void work();
    void perform(const HttpRequest& request);

    HttpTransport& transport_;
    Scheduler& scheduler_;
    // Replies come in the order of their requests.
    std::deque<Callback> callbacks_;

    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<HttpRequest> waiting_;
    std::atomic<bool> quitting_ = false;
    std::thread worker_;
};

} // namespace engine
