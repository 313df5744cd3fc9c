/*
 * Counts each frame's draw calls and quads, times it, and passes the frame on to an offscreen
 * OpenGL device while drawing is on. beginFrame clears the figures and endFrame completes them, so
 * getFrame holds whole figures only between the two calls.
 */
#include "Meter.h"

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/render/TextureCache.h"

namespace bench {

using namespace engine;

bool Meter::openDevice() {
    if (device_ == nullptr) {
        device_ = Offscreen::open(EngineOptions().frameSize);
    }
    return device_ != nullptr;
}

bool Meter::prepare(Texture& texture) {
    const Size size = texture.getSize();
    const auto arriving = static_cast<std::size_t>(size.width * size.height) * sizeof(Color);
    // Counts the arriving picture on top of what is cached, before it is uploaded.
    peakTextureBytes_ = std::max(peakTextureBytes_, textures().getByteCount() + arriving);
    return device_ == nullptr || device_->getGraphics().prepare(texture);
}

void Meter::beginFrame(const View& view) {
    frame_ = {};
    watch_ = {};
    if (drawing_) {
        device_->getGraphics().beginFrame(view);
    }
}

void Meter::fillStencil(std::uint8_t bit, bool set) {
    if (drawing_) {
        device_->getGraphics().fillStencil(bit, set);
    }
}

void Meter::draw(const DrawState& state, std::span<const Quad> quads) {
    ++frame_.drawCalls;
    frame_.quads += quads.size();
    if (drawing_) {
        device_->getGraphics().draw(state, quads);
    }
}

void Meter::endFrame() {
    if (drawing_) {
        device_->getGraphics().endFrame();
        // Comes before the clock is read, so that the time covers the drawing itself.
        GlGraphics::finish();
    }
    frame_.time = watch_.read();
    // Runs after the clock is read, so its own work is not measured, and it may switch drawing for
    // the next frame.
    if (observer_) {
        observer_(frame_);
    }
}

} // namespace bench
