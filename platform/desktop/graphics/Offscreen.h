#pragma once

#include "platform/desktop/graphics/GlGraphics.h"

#include <memory>

namespace engine {

class Engine;

/// The real renderer with no window or display, for screenshots and benchmarks. One at a time:
///
///     const auto offscreen = Offscreen::open(view().getFrameSize());
///     offscreen->drawFrame(engine).savePng("frame.png");
///
/// It works with an engine on any platform, and keeps the textures it has drawn for its next frame.
class Offscreen {
public:
    /// Null, and one log line, when this machine has no OpenGL ES driver.
    static std::unique_ptr<Offscreen> open(Size frameSize);

    Offscreen() = default;
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen();

    GlGraphics& getGraphics() { return *graphics_; }

    /// Runs the engine's next frame and answers its picture.
    Image drawFrame(Engine& engine);

private:
    bool createContext(Size frameSize);

    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlGraphics> graphics_;
};

} // namespace engine
