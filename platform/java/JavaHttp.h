#pragma once

#include "engine/platform/HttpTransport.h"

#include <jni.h>

namespace engine {

/// Carries requests through the Java runtime's own HTTP client, so the library needs none.
class JavaHttp : public HttpTransport {
public:
    explicit JavaHttp(JavaVM& vm) : vm_(vm) {}

    HttpResponse perform(const HttpRequest& request, const std::atomic<bool>& abandoned) override;

private:
    JavaVM& vm_;
};

} // namespace engine
