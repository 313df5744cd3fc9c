/*
 * Draws one row of a fixed table per call, so that each row's mix of texture shape, blending,
 * stencil and opacity has gone through the driver once. A counter of calls picks the row, and a
 * texture, where the row has a size, is made for that one draw.
 */
#include "platform/desktop/graphics/Rehearsal.h"

#include "engine/platform/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Mix {
    /// Of the texture; 0 for plain colour. It only matters which sides are powers of two.
    int width = 0;
    int height = 0;
    BlendFunc blend;
    StencilState stencil;
    bool isOpaque = false;
};

constexpr Mix kMixes[] = {
    {3, 3},
    {3, 4},
    {4, 3},
    {4, 4},
    {3, 3, kBlendAdditive},
    {4, 4, kBlendAdditive},
    {.width = 3, .height = 3, .isOpaque = true},
    {},
    // A shade with a hole in it.
    {.width = 3, .height = 3, .stencil = {.written = 1, .erases = true, .alphaThreshold = 0.5F}},
    {.stencil = {.required = 1}},
};

} // namespace

void Rehearsal::drawNext(Graphics& graphics) {
    const std::size_t frame = frames_++;
    // Frame 1 takes kMixes[0] and frame 10 the last of the ten rows, kMixes[9]; from frame 11 on
    // every call ends here.
    if (frame == 0 || frame > std::size(kMixes)) {
        return;
    }
    const Mix& mix = kMixes[frame - 1];
    const Color color = mix.isOpaque ? kWhite : kTransparent;
    Ref<Texture> texture;
    if (mix.width > 0) {
        texture = makeRef<Texture>("rehearsal", Image(mix.width, mix.height, color));
    }
    if (mix.stencil.written != 0) {
        graphics.fillStencil(mix.stencil.written, mix.stencil.erases);
    }
    const Quad quad = makeQuad({0, 0, 1, 1}, kWholeTexture, color);
    graphics.draw({texture, mix.blend, mix.stencil}, {&quad, 1});
}

} // namespace engine
