/*
 * Moves quads to world positions and gathers them into batches for Graphics. A draw call has one
 * texture, blend and clip for all its quads, so a change of any of these flushes the batch first.
 * Drawing belongs between beginFrame() and endFrame(). Each pushScissor() or beginStencil() saves
 * the current clip and needs its own popClip(), innermost first. For a stencil, draw the shape
 * after beginStencil(), call endStencil(), draw the content, then call popClip().
 */
#include "engine/render/Renderer.h"

#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// As many as the std::uint8_t masks of StencilState can hold.
constexpr int kStencilBits = 8;

Vertex transformed(const Vertex& vertex, const Transform& transform) {
    return {transformPoint(transform, vertex.position), vertex.uv, vertex.color};
}

/// Written so that a quad with a position that is no number does not overlap.
bool overlaps(const Quad& quad, const Rect& window) {
    // Compares bounding boxes, so a turned quad near a corner may pass without showing. One that
    // merely touches the window's edge is dropped.
    const Vec2 a = quad.topLeft.position;
    const Vec2 b = quad.bottomLeft.position;
    const Vec2 c = quad.topRight.position;
    const Vec2 d = quad.bottomRight.position;
    return std::max(std::max(a.x, b.x), std::max(c.x, d.x)) > window.x &&
           std::min(std::min(a.x, b.x), std::min(c.x, d.x)) < window.maxX() &&
           std::max(std::max(a.y, b.y), std::max(c.y, d.y)) > window.y &&
           std::min(std::min(a.y, b.y), std::min(c.y, d.y)) < window.maxY();
}

bool isTransparent(const Quad& quad) {
    return quad.topLeft.color == kTransparent && quad.bottomLeft.color == kTransparent &&
           quad.topRight.color == kTransparent && quad.bottomRight.color == kTransparent;
}

/// Whether drawing a transparent pixel leaves the old one as it is.
bool ignoresTransparency(BlendFunc blend) {
    // A source of all zeros adds nothing, and the old pixel is then multiplied by 1 - 0 or by 1.
    return blend.destination == BlendFactor::OneMinusSourceAlpha || blend.destination == BlendFactor::One;
}

} // namespace

void Renderer::beginFrame(Graphics& graphics, const View& view) {
    graphics_ = &graphics;
    drawing_ = graphics.wantsQuads();
    clip_ = {.window = {0, 0, view.getDesignSize().width, view.getDesignSize().height}};
    graphics.beginFrame(view);
}

void Renderer::endFrame() {
    flush();
    // Keeps no pointer to a texture beyond the frame.
    texture_ = nullptr;
    drawing_ = false;
    graphics_->endFrame();
}

bool Renderer::isVisible(const Rect& area, const Transform& toWorld) const {
    return drawing_ && transformRect(toWorld, area).intersects(clip_.window);
}

void Renderer::drawQuads(Texture* texture, BlendFunc blend, std::span<const Quad> quads,
                         const Transform& toWorld) {
    if (!drawing_) {
        return;
    }
    // A quad that shapes a stencil is drawn for the bit it writes, not for its colour, so a
    // transparent one is kept.
    const bool dropsTransparent = clip_.stencil.written == 0 && ignoresTransparency(blend);
    for (const Quad& quad : quads) {
        if (dropsTransparent && isTransparent(quad)) {
            continue;
        }
        const Quad placed{transformed(quad.topLeft, toWorld), transformed(quad.bottomLeft, toWorld),
                          transformed(quad.topRight, toWorld), transformed(quad.bottomRight, toWorld)};
        if (!overlaps(placed, clip_.window)) {
            continue;
        }
        // Tested after the culling, so a quad that is dropped never splits a batch. The flush
        // comes before the assignments because it draws with the old values.
        if (texture != texture_ || blend != blend_) {
            flush();
            texture_ = texture;
            blend_ = blend;
        }
        batch_.push_back(placed);
    }
}

void Renderer::drawRect(const Rect& area, Color color, const Transform& toWorld) {
    drawQuad(nullptr, kBlendPremultiplied, makeQuad(area, kWholeTexture, premultiplied(color)), toWorld);
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color color, const Transform& toWorld) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A line without length has no direction and would divide by zero.
    if (length > 0) {
        const Vec2 direction = along / length;
        // Lays the x axis along the line and the y axis across it. From (1, 1) to (4, 5) the
        // length is 5, the direction (0.6, 0.8) and the normal (-0.8, 0.6).
        const Transform lineToNode{direction, {-direction.y, direction.x}, from};
        drawRect({0, -width / 2, length, width}, color, combine(toWorld, lineToNode));
    }
}

void Renderer::pushScissor(const Rect& area, const Transform& toWorld) {
    pushClip();
    // Intersecting with the outer window means that a nested scissor can never show more than the
    // one around it.
    clip_.window = intersection(clip_.window, transformRect(toWorld, area));
    clip_.scissor = clip_.window;
}

void Renderer::beginStencil(float alphaThreshold, bool inverted) {
    pushClip();
    // Stencils beyond the last bit share it: they may clip wrongly, but they do no harm.
    const auto bit = static_cast<std::uint8_t>(1U << std::min(clip_.stencilDepth++, kStencilBits - 1));
    // The outer bits stay required, so the shape is confined to the stencils around it.
    clip_.stencil = {clip_.stencil.required, bit, inverted, alphaThreshold};
    if (drawing_) {
        // The shape sets bits in a cleared plane or, when inverted, clears them in a full one,
        // which leaves the content visible outside it.
        graphics_->fillStencil(bit, inverted);
    }
}

void Renderer::endStencil() {
    flush();
    // This clipping may itself be a part of an outer stencil, whose shaping then goes on.
    const std::uint8_t bit = clip_.stencil.written;
    // The saved clip is read but stays on the stack for popClip(). If the outer stencil requires 1
    // and this one wrote 2, the content requires 3.
    clip_.stencil = outerClips_.back().stencil;
    clip_.stencil.required |= bit;
}

void Renderer::popClip() {
    // Quads drawn under the inner clip must go out before the outer one returns. That also
    // restores stencilDepth, so the next sibling reuses the bit.
    flush();
    clip_ = outerClips_.back();
    outerClips_.pop_back();
}

void Renderer::pushClip() {
    flush();
    outerClips_.push_back(clip_);
}

void Renderer::flush() {
    if (!batch_.empty()) {
        graphics_->draw({texture_, blend_, clip_.stencil, clip_.scissor}, batch_);
        batch_.clear();
    }
}

} // namespace engine
