#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Quad.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class Texture;
class View;

/// The bits of each buffer that an application asks of its window.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int samples = 0;
};

/// How a batch meets the stencil buffer, in which each level of clipping owns one bit.
struct StencilState {
    /// Only pixels that have all of these bits are touched.
    std::uint8_t required = 0;

    /// When not zero the batch paints no colour, but sets this bit, or clears it if `erases`.
    std::uint8_t written = 0;
    bool erases = false;

    /// Below 1, only pixels more opaque than this are written.
    float alphaThreshold = 1;
};

/// Everything that the quads of one draw call share.
struct DrawState {
    /// Null for plain colour.
    Texture* texture = nullptr;
    BlendFunc blend;
    StencilState stencil;

    /// In design units.
    std::optional<Rect> scissor;
};

/// What a platform draws with. Nodes never call it: the Renderer batches their quads for it.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Readies a texture ahead of its first use. False when its pixels turn out to be damaged.
    virtual bool prepare(Texture& texture) = 0;

    /// False when nobody looks at the frames, so that no quads need be built.
    virtual bool wantsQuads() const { return true; }

    virtual void beginFrame(const View& view) = 0;

    /// Gives the stencil's `bit` one value everywhere.
    virtual void fillStencil(std::uint8_t bit, bool set) = 0;

    /// One draw call. Positions are in design units.
    virtual void draw(const DrawState& state, std::span<const Quad> quads) = 0;

    virtual void endFrame() = 0;
};

} // namespace engine
