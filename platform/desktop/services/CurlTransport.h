#pragma once

#include "engine/platform/HttpTransport.h"

namespace engine {

/// Carries requests with libcurl. It verifies certificates, and follows redirects to web addresses only.
class CurlTransport : public HttpTransport {
public:
    HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& abandoned) override;
};

} // namespace engine
