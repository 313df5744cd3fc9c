#pragma once

#include <functional>
#include <string>

namespace engine {
class Texture;
}

namespace varnCore {

/// What the framework asks of the network.
class ServerFunction {
public:
    /// Fetches a picture into the texture cache, under its URL. The callback comes later, on the main thread,
    /// with null when the request failed or the reply is no picture or too large a one.
    static void cacheImage(const std::string& url, std::function<void(engine::Texture*)> callback);
};

} // namespace varnCore
