/*
 * Gives any file with content the same stream of ten black pictures, 16 by 16, and an empty file a
 * null stream.
 */
#include "platform/headless/HeadlessVideo.h"

#include "engine/render/Image.h"

namespace engine {
namespace {

class BlackSecond : public VideoStream {
public:
    std::optional<double> readFrame(Image& picture) override {
        if (framesRead_ == kFrames) {
            return std::nullopt;
        }
        picture = Image(kSide, kSide, kBlack);
        // Counts before dividing, so the results run from 0.1 to 1.0; the eleventh read gives
        // nullopt until rewind().
        return static_cast<double>(++framesRead_) / kFrames;
    }

    void rewind() override { framesRead_ = 0; }

private:
    static constexpr int kFrames = 10;
    static constexpr int kSide = 16;

    int framesRead_ = 0;
};

} // namespace

std::unique_ptr<VideoStream> HeadlessVideo::open(Bytes file) {
    return file.empty() ? nullptr : std::make_unique<BlackSecond>();
}

} // namespace engine
