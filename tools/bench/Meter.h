#pragma once

#include "Stopwatch.h"
#include "engine/platform/Graphics.h"
#include "platform/desktop/graphics/Offscreen.h"

#include <functional>
#include <memory>

namespace bench {

/// Graphics that measure each frame, and have OpenGL draw and finish it if asked to:
///
///     meter.setDrawing(true);
///     game.step();
///     meter.getFrame().drawCalls;
class Meter : public engine::Graphics {
public:
    struct Frame {
        int drawCalls = 0;
        std::size_t quads = 0;
        Lap time;
    };

    /// From here on pictures are decoded and uploaded as they are loaded, as they are in a window.
    /// False when this machine has no OpenGL.
    bool openDevice();

    /// Needs the device. Otherwise frames end with their batches.
    void setDrawing(bool drawing) { drawing_ = drawing; }

    /// Called after every frame.
    void setObserver(std::function<void(const Frame&)> observer) { observer_ = std::move(observer); }

    /// The last one.
    const Frame& getFrame() const { return frame_; }

    /// The most that the cached textures have taken, as when one scene is built beside another.
    std::size_t getPeakTextureBytes() const { return peakTextureBytes_; }

    bool prepare(engine::Texture& texture) override;
    void beginFrame(const engine::View& view) override;
    void fillStencil(std::uint8_t bit, bool set) override;
    void draw(const engine::DrawState& state, std::span<const engine::Quad> quads) override;
    void endFrame() override;

private:
    std::unique_ptr<engine::Offscreen> device_;
    bool drawing_ = false;
    std::function<void(const Frame&)> observer_;
    std::size_t peakTextureBytes_ = 0;
    Frame frame_;
    Stopwatch watch_;
};

} // namespace bench
