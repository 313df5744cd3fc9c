#pragma once

#include "engine/platform/Graphics.h"
#include "engine/render/Image.h"
#include "platform/desktop/graphics/Rehearsal.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class GlProgram;
class GlTexture;

/// Draws with OpenGL ES 2, into whichever context is current for as long as this lives.
///
/// Without a GPU every blended pixel costs, so opaque pictures are not blended, plain colour reads no
/// texture, and only stencils use a shader that discards. A small window has pixels to spare, and spends them
/// on smoothing the sprites that it shrinks.
class GlGraphics : public Graphics {
public:
    GlGraphics();
    GlGraphics(const GlGraphics&) = delete;
    GlGraphics& operator=(const GlGraphics&) = delete;
    ~GlGraphics() override;

    bool prepare(Texture& texture) override;
    void beginFrame(const View& view) override;
    void fillStencil(std::uint8_t bit, bool set) override;
    void draw(const DrawState& state, std::span<const Quad> quads) override;
    void endFrame() override {}

    /// Waits until everything has been drawn.
    static void finish();

    /// The last frame, as a screen would show it.
    Image readPicture() const;

private:
    GlTexture& upload(Texture& texture) const;
    void applyScissor(const std::optional<Rect>& scissor) const;
    void applyProgram(const DrawState& state, bool opaqueTexture);

    Size frameSize_;
    Size designSize_;
    Rect viewport_;
    // One for each mix of sampling and alpha test, compiled when first needed.
    std::array<std::unique_ptr<GlProgram>, 6> programs_;
    std::array<unsigned, 2> buffers_{};
    Rehearsal rehearsal_;
    // Textures may die when no context is current, or after it is gone; they leave their names here.
    std::shared_ptr<std::vector<unsigned>> retired_;
};

} // namespace engine
