#pragma once

#include "engine/platform/Graphics.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

/// Draws nothing, and remembers the draw calls of the last frame. It decodes no pixels unless told to.
class HeadlessGraphics : public Graphics {
public:
    struct DrawCall {
        /// Keeps the state's texture alive.
        Ref<Texture> texture;
        DrawState state;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    /// With recording off the tree is still visited, but no quads are built: the fastest way to play.
    void setRecording(bool recording) { recording_ = recording; }

    /// Has every image decoded as it is loaded, so that damage behind its header shows.
    void setDecodingImages(bool decoding) { decoding_ = decoding; }

    const std::vector<DrawCall>& getDrawCalls() const { return calls_; }

    /// In world space and in drawing order, without those that were culled.
    const std::vector<Quad>& getQuads() const { return quads_; }
    std::vector<Quad> getQuadsOf(std::string_view textureName) const;

    bool prepare(Texture& texture) override { return !decoding_ || texture.readPixels() != nullptr; }
    bool wantsQuads() const override { return recording_; }
    void beginFrame(const View& view) override;
    void fillStencil(std::uint8_t /*bit*/, bool /*set*/) override {}
    void draw(const DrawState& state, std::span<const Quad> quads) override;
    void endFrame() override {}

private:
    bool recording_ = true;
    bool decoding_ = false;
    std::vector<DrawCall> calls_;
    std::vector<Quad> quads_;
};

} // namespace engine
