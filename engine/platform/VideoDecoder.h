#pragma once

#include "engine/base/Files.h"

#include <memory>
#include <optional>

namespace engine {

class Image;

/// The pictures of one video, in order.
class VideoStream {
public:
    virtual ~VideoStream() = default;

    /// Decodes the next picture into `picture` and answers the second at which it gives way to the one
    /// after it. Nothing at the end of the video, or where it is damaged.
    virtual std::optional<double> readFrame(Image& picture) = 0;

    virtual void rewind() = 0;
};

/// Opens videos: `videoDecoder().open(*files().readBytes("intro.mp4"))`.
/// It takes bytes, so that a video from the network comes through the HTTP client and holds up no frame.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    /// Null when the bytes are not a video that can be played; the caller logs that.
    virtual std::unique_ptr<VideoStream> open(Bytes file) = 0;
};

} // namespace engine
