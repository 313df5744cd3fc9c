#include "tests/support/PixelTest.h"

namespace support {

bool hasRealRenderer() {
    return false;
}

engine::Image takeScreenshot(engine::Engine& /*engine*/) {
    [] { GTEST_SKIP() << "built without the desktop platform"; }();
    // GoogleTest takes this as the end of a test whose result has been reported.
    throw testing::AssertionException({testing::TestPartResult::kSkip, __FILE__, __LINE__, ""});
}

} // namespace support
