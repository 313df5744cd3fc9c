/*
 * Keeps the latest screenshot and reads pixels from it, so render() has to come before pixelAt().
 */
#include "tests/support/PixelTest.h"

#include "engine/scene/View.h"

#include <cmath>

namespace support {

using namespace engine;

const Image& PixelTest::render() {
    picture_ = takeScreenshot(getEngine());
    return picture_;
}

Color PixelTest::pixelAt(Vec2 point) const {
    const Rect viewport = view().getViewport();
    const Vec2 pixel = viewport.origin() + point * viewport.size().toVec2() / view().getDesignSize().toVec2();
    // Floor, unlike a plain cast, keeps -0.5 outside the picture instead of making it 0. Design y
    // points up but rows count down: pixel y = 5 of 640 is row 634.
    const int x = static_cast<int>(std::floor(pixel.x));
    const int y = picture_.getHeight() - 1 - static_cast<int>(std::floor(pixel.y));
    if (x < 0 || x >= picture_.getWidth() || y < 0 || y >= picture_.getHeight()) {
        ADD_FAILURE() << point << " is not in the picture";
        return kTransparent;
    }
    return picture_.at(x, y);
}

} // namespace support
