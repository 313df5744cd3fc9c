#include "FfmpegStream.h"

extern "C" {
#include <libavutil/log.h>
}

namespace engine {
namespace {

class FfmpegDecoder : public VideoDecoder {
public:
    // A damaged video gets one line, from whoever asked for it.
    FfmpegDecoder() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<VideoStream> open(Bytes file) override {
        auto stream = std::make_unique<FfmpegStream>(std::move(file));
        return stream->open() ? std::move(stream) : nullptr;
    }
};

} // namespace

/// The module's entry, which ModuleVideoDecoder looks up by name.
extern "C" [[gnu::visibility("default")]] VideoDecoder* getVideoDecoder() {
    static FfmpegDecoder decoder;
    return &decoder;
}

} // namespace engine
