/*
 * Downloads a picture and turns the reply into a cached texture. cacheImage sends the request and
 * returns; when the response comes, cacheReply checks, measures and decodes it, and the callback
 * gets the texture or null.
 */
#include "varnCore/component/ui/text/ServerFunction.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/services/HttpClient.h"

namespace varnCore {

using namespace engine;

namespace {

constexpr std::chrono::seconds kConnectTimeout{5};

/// A few kilobytes can unpack to any size, so the header is checked before anything is decoded.
constexpr float kLongestSide = 4096;

Texture* cacheReply(const std::string& url, const HttpResponse& response) {
    if (!response.succeeded()) {
        logLine("Error buffer: %s", response.error.c_str());
        return nullptr;
    }
    // Both sides are tested separately: 4096 by 4096 passes, 4097 by 10 does not. A reply that
    // cannot be measured is never decoded.
    const std::optional<Size> size = Image::measure(response.body);
    const bool fits = size && size->width <= kLongestSide && size->height <= kLongestSide;
    std::optional<Image> image = fits ? Image::decode(response.body) : std::nullopt;
    if (!image) {
        logLine("Damaged or oversized picture %s", url.c_str());
        return nullptr;
    }
    return textures().add(url, std::move(*image));
}

} // namespace

void ServerFunction::cacheImage(const std::string& url, std::function<void(Texture*)> callback) {
    HttpRequest request;
    request.url = url;
    request.connectTimeout = kConnectTimeout;
    // The URL and the callback are captured by value, because the reply arrives after the caller's
    // arguments may have gone.
    http().send(std::move(request), [url, callback = std::move(callback)](const HttpResponse& response) {
        callback(cacheReply(url, response));
    });
}

} // namespace varnCore
