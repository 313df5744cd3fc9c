#pragma once

#include "engine/platform/VideoDecoder.h"

namespace engine {

/// Decodes nothing: every file that is not empty plays as one second of black.
class HeadlessVideo : public VideoDecoder {
public:
    std::unique_ptr<VideoStream> open(Bytes file) override;
};

} // namespace engine
