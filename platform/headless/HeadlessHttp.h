#pragma once

#include "engine/platform/HttpTransport.h"

#include <map>
#include <vector>

namespace engine {

/// Reaches no network. It remembers the requests, and fails each one that was given no reply.
class HeadlessHttp : public HttpTransport {
public:
    void setReply(const std::string& url, Bytes body) { replies_[url] = std::move(body); }
    const std::vector<HttpRequest>& getRequests() const { return requests_; }

    HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& abandoned) override;
    bool answersAtOnce() const override { return true; }

private:
    std::map<std::string, Bytes> replies_;
    std::vector<HttpRequest> requests_;
};

} // namespace engine
