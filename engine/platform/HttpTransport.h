#pragma once

#include "engine/base/Files.h"

#include <atomic>
#include <chrono>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string body;
    std::chrono::seconds connectTimeout{30};
};

struct HttpResponse {
    int status = 0;
    Bytes body;

    /// Why the request failed; empty when it did not. A status of 400 or more is a failure.
    std::string error;

    bool succeeded() const { return error.empty(); }
};

/// What a platform carries requests with. The HttpClient calls it on its worker thread.
class HttpTransport {
public:
    /// A longer reply is a failure.
    static constexpr std::size_t kMaxReplySize = std::size_t{32} << 20;

    virtual ~HttpTransport() = default;

    /// Waits for the reply, but gives up within a fraction of a second once `abandoned` is set.
    virtual HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& abandoned) = 0;

    /// A transport that never waits is called on the main thread, so that runs replay exactly.
    virtual bool answersAtOnce() const { return false; }
};

} // namespace engine
