/*
 * Performs web requests, on a worker thread unless the transport answers at once, and delivers
 * replies through the scheduler. Callbacks wait in a queue apart from the requests and are matched
 * to replies by order alone, so each request must post one reply, in the order of sending.
 */
#include "engine/services/HttpClient.h"

#include "engine/scene/Scheduler.h"

#include <strings.h>

namespace engine {
namespace {

bool isWebAddress(const std::string& url) {
    const auto startsWith = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return startsWith("http://") || startsWith("https://");
}

} // namespace

HttpClient::HttpClient(HttpTransport& transport, Scheduler& scheduler)
    : transport_(transport), scheduler_(scheduler) {}

HttpClient::~HttpClient() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker can't miss it between testing the condition and
        // falling asleep.
        quitting_ = true;
    }
    wakeUp_.notify_one();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void HttpClient::send(HttpRequest request, Callback onReply) {
    callbacks_.push_back(std::move(onReply));
    if (transport_.answersAtOnce()) {
        perform(request);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(request));
    }
    if (!worker_.joinable()) {
        worker_ = std::thread(&HttpClient::work, this);
    }
    wakeUp_.notify_one();
}

void HttpClient::work() {
    while (true) {
        std::unique_lock lock(mutex_);
        wakeUp_.wait(lock, [this] { return quitting_ || !waiting_.empty(); });
        // Tested before the queue, so requests still waiting are abandoned on quitting.
        if (quitting_) {
            return;
        }
        const HttpRequest request = std::move(waiting_.front());
        waiting_.pop_front();
        // Unlocked during the transfer, so send() can queue more meanwhile.
        lock.unlock();
        perform(request);
    }
}

void HttpClient::perform(const HttpRequest& request) {
    // A refused address still yields a response, which keeps the callbacks in step.
    HttpResponse response = isWebAddress(request.url) ? transport_.perform(request, quitting_)
                                                      : HttpResponse{.error = "Not an http or https address"};
    scheduler_.post([this, response = std::move(response)] {
        const Callback onReply = std::move(callbacks_.front());
        // Removed before it is called, so the callback may call send() itself.
        callbacks_.pop_front();
        if (onReply) {
            onReply(response);
        }
    });
}

} // namespace engine
