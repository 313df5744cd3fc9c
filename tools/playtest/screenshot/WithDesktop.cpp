/*
 * Draws one frame off screen at the view's frame size and saves it as a PNG; false if either step
 * fails.
 */
#include "engine/Services.h"
#include "engine/render/Image.h"
#include "engine/scene/View.h"
#include "platform/desktop/graphics/Offscreen.h"
#include "tools/playtest/driver/Screenshot.h"

namespace playtest {

bool saveScreenshot(engine::Engine& engine, const std::string& path) {
    const auto offscreen = engine::Offscreen::open(engine::view().getFrameSize());
    return offscreen != nullptr && offscreen->drawFrame(engine).savePng(path);
}

} // namespace playtest
