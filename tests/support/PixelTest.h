#pragma once

#include "engine/render/Image.h"
#include "tests/support/EngineTest.h"

namespace support {

/// False in a build without the desktop platform, where a test ends as skipped at its first screenshot.
bool hasRealRenderer();

/// Runs one frame of the engine through the real renderer, off screen, and answers the picture.
/// `takeScreenshot(getEngine()).savePng("look.png")` works in any EngineTest.
engine::Image takeScreenshot(engine::Engine& engine);

/// An EngineTest that looks at real pixels, on a black background:
///
///     add<ColorLayer>(red);
///     render();
///     EXPECT_THAT(pixelAt({10, 10}), looksLike(red));
class PixelTest : public EngineTest {
protected:
    /// Runs one frame and keeps its picture.
    const engine::Image& render();

    /// The pixel of the last picture at a point in design units.
    engine::Color pixelAt(engine::Vec2 point) const;

private:
    engine::Image picture_;
};

} // namespace support
