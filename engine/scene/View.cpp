/*
 * Fits a design area into a frame of pixels. The design size is worked out from the frame's shape
 * when the resolution is set; the viewport is worked out afresh at each call, so it follows later
 * resizes.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

View::View(Size frameSize) : frameSize_(frameSize), designSize_(frameSize) {}

void View::setDesignResolution(Size size, ResolutionPolicy policy) {
    if (policy == ResolutionPolicy::FixedWidth) {
        // A width of 640 on a 1080 by 1920 frame gives a height of about 1138.
        designSize_ = {size.width, size.width * frameSize_.height / frameSize_.width};
    } else {
        designSize_ = {size.height * frameSize_.width / frameSize_.height, size.height};
    }
}

Rect View::getViewport() const {
    const float scale =
        std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    // At least one pixel, so frameToDesign() doesn't divide by zero.
    const float width = std::max(1.0F, std::round(designSize_.width * scale));
    const float height = std::max(1.0F, std::round(designSize_.height * scale));
    return {std::floor((frameSize_.width - width) / 2), std::floor((frameSize_.height - height) / 2), width,
            height};
}

Vec2 View::frameToDesign(Vec2 pixel) const {
    const Rect viewport = getViewport();
    // Pixels count down from the top and design units up from the bottom, hence the flip.
    const Vec2 fromBottomLeft{pixel.x - viewport.x, frameSize_.height - pixel.y - viewport.y};
    return fromBottomLeft * designSize_.toVec2() / viewport.size().toVec2();
}

} // namespace engine
