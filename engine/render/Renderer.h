#pragma once

#include "engine/base/Object.h"
#include "engine/platform/Graphics.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

/// Collects what the nodes draw, in order. From Node::draw():
///
///     renderer.drawQuad(texture, kBlendPremultiplied, quad, toWorld);
///
/// Consecutive quads of one texture and blend function are one draw call. Quads that are off screen or
/// wholly transparent are dropped.
class Renderer {
public:
    void beginFrame(Graphics& graphics, const View& view);
    void endFrame();

    /// False when nobody looks at this frame. A node may then skip building quads, but nothing else.
    bool isDrawing() const { return drawing_; }

    /// Whether any of `area` could show, for skipping many quads at once.
    bool isVisible(const Rect& area, const Transform& toWorld) const;

    /// A null texture draws the vertices' plain colour. The quads are copied.
    void drawQuads(Texture* texture, BlendFunc blend, std::span<const Quad> quads, const Transform& toWorld);
    void drawQuad(Texture* texture, BlendFunc blend, const Quad& quad, const Transform& toWorld) {
        drawQuads(texture, blend, {&quad, 1}, toWorld);
    }

    /// These two take a colour that is not premultiplied.
    void drawRect(const Rect& area, Color color, const Transform& toWorld);
    void drawLine(Vec2 from, Vec2 to, float width, Color color, const Transform& toWorld);

    /// Until popClip(), only what lies in the upright rectangle around `area` is drawn.
    void pushScissor(const Rect& area, const Transform& toWorld);

    /// What is drawn from here to endStencil() paints nothing, but shapes a stencil from its pixels that are
    /// more opaque than `alphaThreshold` (at 1, from whole quads). From then until popClip(), only what lies
    /// inside the stencil is drawn, or outside it if `inverted`. Stencils nest eight deep.
    void beginStencil(float alphaThreshold, bool inverted);
    void endStencil();

    /// Undoes the latest scissor or stencil.
    void popClip();

private:
    struct Clip {
        StencilState stencil;
        std::optional<Rect> scissor;
        /// The part of the world that can show.
        Rect window;
        int stencilDepth = 0;
    };

    void pushClip();
    void flush();

    Graphics* graphics_ = nullptr;
    bool drawing_ = false;
    Clip clip_;
    std::vector<Clip> outerClips_;
    Ref<Texture> texture_;
    BlendFunc blend_;
    std::vector<Quad> batch_;
};

} // namespace engine
