/*
 * Answers a request whose URL exactly matches a set reply with status 200, whatever its method,
 * and others with an error.
 */
#include "platform/headless/HeadlessHttp.h"

namespace engine {

HttpResponse HeadlessHttp::perform(const HttpRequest& request, const std::atomic<bool>& /*abandoned*/) {
    requests_.push_back(request);
    const auto reply = replies_.find(request.url);
    if (reply == replies_.end()) {
        return {.error = "No network"};
    }
    return {.status = 200, .body = reply->second};
}

} // namespace engine
