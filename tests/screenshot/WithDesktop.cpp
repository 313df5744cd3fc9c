/*
 * Draws one engine frame off screen through OpenGL ES, at the view's frame size.
 */
#include "engine/scene/View.h"
#include "platform/desktop/graphics/Offscreen.h"
#include "tests/support/PixelTest.h"

namespace support {

bool hasRealRenderer() {
    return true;
}

engine::Image takeScreenshot(engine::Engine& engine) {
    const auto offscreen = engine::Offscreen::open(engine::view().getFrameSize());
    // A missing driver fails the test, but the caller still gets an empty image back.
    if (offscreen == nullptr) {
        ADD_FAILURE() << "no OpenGL ES driver";
        return {};
    }
    return offscreen->drawFrame(engine);
}

} // namespace support
