#pragma once

#include "engine/platform/VideoDecoder.h"

namespace engine {

/// Decodes with the FFmpeg module that lies beside the program, which it loads for the first video.
class ModuleVideoDecoder : public VideoDecoder {
public:
    std::unique_ptr<VideoStream> open(Bytes file) override;
};

} // namespace engine
