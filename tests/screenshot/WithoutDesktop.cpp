#include "tests/support/PixelTest.h"

namespace support {

bool hasRealRenderer() {
    return false;
}

engine::Image takeScreenshot(engine::Engine& engine) {
    engine.runFrame();
    return {};
}

} // namespace support
