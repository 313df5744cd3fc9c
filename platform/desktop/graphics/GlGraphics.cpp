/*
 * Draws batches of quads with OpenGL and can read the finished frame back. beginFrame() records
 * the view's sizes, which the scissor and the shaders need later, and clears the colours. Each
 * draw() then sets texture, program, blending, stencil and scissor afresh, because OpenGL keeps
 * the state of the draw before. The vertex and index buffers are bound once, in the constructor,
 * and drawTriangles() works on that binding. Textures and programs are created when a draw first
 * needs them.
 */
#include "platform/desktop/graphics/GlGraphics.h"

#include "engine/scene/View.h"
#include "platform/desktop/graphics/GlProgram.h"
#include "platform/desktop/graphics/GlTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Indices have 16 bits.
constexpr std::size_t kMaxQuadsPerCall = 4096;
// Two triangles that share corners 1 and 2. Quad 3 becomes 12, 13, 14, 15, 14, 13.
constexpr std::array<GLushort, 6> kQuadCorners{0, 1, 2, 3, 2, 1};

// Below this a window has under half the pixels, and smoothing about doubles the cost of each.
constexpr float kSmoothedBelowScale = 0.7F;

// The pattern is the same for all batches, so it is uploaded once. The highest index is 4095 * 4 +
// 3 = 16383.
void uploadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        for (const GLushort corner : kQuadCorners) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

// Each part replaces the whole vertex buffer and so starts at vertex 0, which lets the same
// indices serve them all. 10000 quads go out as 4096, 4096 and 1808.
void drawTriangles(std::span<const Quad> quads) {
    while (!quads.empty()) {
        const auto part = quads.first(std::min(quads.size(), kMaxQuadsPerCall));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(part.size_bytes()), part.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.size() * kQuadCorners.size()),
                       GL_UNSIGNED_SHORT, nullptr);
        quads = quads.subspan(part.size());
    }
}

/// Calls glViewport or glScissor, rounding each edge to the nearest pixel.
void setPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    // Edges are rounded rather than sizes, so that boxes which touch still touch in pixels. A box
    // from 0.4 with width 10.2 covers 0 to 11, and a neighbour that starts at 10.6 starts at 11.
    const auto round = [](float value) { return static_cast<GLint>(std::lround(value)); };
    set(round(box.x), round(box.y), round(box.maxX()) - round(box.x), round(box.maxY()) - round(box.y));
}

void setEnabled(GLenum feature, bool enabled) {
    (enabled ? glEnable : glDisable)(feature);
}

void setPainting(bool painting) {
    const GLboolean mask = painting ? GL_TRUE : GL_FALSE;
    glColorMask(mask, mask, mask, mask);
}

// A draw that writes stencil bits paints no colour. The test compares only the required bits,
// while GL_REPLACE stores the reference value through the write mask. With required 1 and written
// 2 the reference is 3, so bit 2 is set where bit 1 is set; when erasing, the reference is 1 and
// bit 2 is cleared there.
void applyStencil(const StencilState& stencil) {
    setPainting(stencil.written == 0);
    // OpenGL leaves the stencil untouched while the test is off, so writing needs it on even when
    // nothing is required.
    setEnabled(GL_STENCIL_TEST, stencil.required != 0 || stencil.written != 0);
    glStencilFunc(GL_EQUAL, stencil.required | (stencil.erases ? 0 : stencil.written), stencil.required);
    glStencilOp(GL_KEEP, GL_KEEP, stencil.written != 0 ? GL_REPLACE : GL_KEEP);
    glStencilMask(stencil.written);
}

bool isOpaque(const Quad& quad) {
    // The four alphas combined with AND give 255 only if each of them is 255.
    return (quad.topLeft.color.a & quad.bottomLeft.color.a & quad.topRight.color.a &
            quad.bottomRight.color.a) == 255;
}

void applyBlend(BlendFunc blend, bool opaqueTexture, std::span<const Quad> quads) {
    // At full alpha these two blends give the source colour itself, so blending can be off. Other
    // blends still need what lies beneath.
    const bool covers = opaqueTexture && (blend == kBlendPremultiplied || blend == kBlendStraightAlpha) &&
                        std::all_of(quads.begin(), quads.end(), isOpaque);
    setEnabled(GL_BLEND, !covers);
    glBlendFunc(static_cast<GLenum>(blend.source), static_cast<GLenum>(blend.destination));
}

} // namespace

GlGraphics::GlGraphics() : retired_(std::make_shared<std::vector<unsigned>>()) {
    glGenBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    uploadIndices();
    // The attribute pointers remember the array buffer that is bound now, so binding has to come
    // first.
    GlProgram::describeVertices();
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

// programs_ is destroyed after this body and calls OpenGL as well, so the context must stay
// current until the destructor has ended.
GlGraphics::~GlGraphics() {
    glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
}

bool GlGraphics::prepare(Texture& texture) {
    return upload(texture).isUsable();
}

void GlGraphics::beginFrame(const View& view) {
    // The context is current here, which it may not have been when the textures died. Unusable
    // textures leave the name 0, which glDeleteTextures ignores.
    glDeleteTextures(static_cast<GLsizei>(retired_->size()), retired_->data());
    retired_->clear();

    frameSize_ = view.getFrameSize();
    designSize_ = view.getDesignSize();
    viewport_ = view.getViewport();
    setPixelBox(glViewport, viewport_);
    // This comes after the sizes, which draw() reads, and before the clear, which wipes any colour
    // it has painted.
    rehearsal_.drawNext(*this);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys both the scissor and the colour mask, and the last draw may have left either
    // one restricting it.
    setPainting(true);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlGraphics::fillStencil(std::uint8_t bit, bool set) {
    glDisable(GL_SCISSOR_TEST);
    // The mask confines the clear to this bit, so the other stencil bits keep their values.
    glStencilMask(bit);
    glClearStencil(set ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlGraphics::draw(const DrawState& state, std::span<const Quad> quads) {
    bool opaqueTexture = true;
    if (state.texture != nullptr) {
        GlTexture& copy = upload(*state.texture);
        if (!copy.isUsable()) {
            return;
        }
        // Binding comes before isOpaque(), whose answer depends on the wrapping that was last
        // bound.
        copy.bind(state.texture->getWrapping());
        opaqueTexture = copy.isOpaque();
    }
    applyProgram(state, opaqueTexture);
    applyBlend(state.blend, opaqueTexture, quads);
    applyStencil(state.stencil);
    applyScissor(state.scissor);
    drawTriangles(quads);
}

void GlGraphics::finish() {
    glFinish();
}

Image GlGraphics::readPicture() const {
    const int width = static_cast<int>(frameSize_.width);
    const int height = static_cast<int>(frameSize_.height);
    Image picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.getPixels().data());
    // OpenGL's rows come bottom first.
    for (int y = 0; y < height / 2; ++y) {
        // With a height of 5, rows 0 and 1 change places with 4 and 3, and row 2 stays.
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + width, &picture.at(0, height - 1 - y));
    }
    for (Color& pixel : picture.getPixels()) {
        // Blending leaves alphas below 255 in the frame, which a screen does not show.
        pixel.a = 255;
    }
    return picture;
}

GlTexture& GlGraphics::upload(Texture& texture) const {
    auto* copy = dynamic_cast<GlTexture*>(texture.getDeviceCopy());
    // The retired list identifies the GlGraphics that made a copy. A copy from another one names a
    // texture in a different context, so it is replaced.
    if (copy == nullptr || !copy->belongsTo(retired_)) {
        // An image that fails also gets a copy, an unusable one, so it is not tried again at each
        // draw.
        auto fresh = std::make_unique<GlTexture>(texture.readPixels().get(), retired_);
        copy = fresh.get();
        texture.setDeviceCopy(std::move(fresh));
    }
    return *copy;
}

void GlGraphics::applyScissor(const std::optional<Rect>& scissor) const {
    setEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        // Scissors come in design units. With a 640x360 design in a 1280x720 viewport at (0, 40),
        // the box (10, 10, 100, 50) becomes (20, 60, 200, 100).
        const Transform toPixels =
            makeTransform(viewport_.origin(), 0, viewport_.size().toVec2() / designSize_.toVec2());
        setPixelBox(glScissor, transformRect(toPixels, *scissor));
    }
}

void GlGraphics::applyProgram(const DrawState& state, bool opaqueTexture) {
    using enum GlProgram::Sampling;
    // Opaque pictures are backgrounds, which are large and no finer than the design.
    const bool smooths = !opaqueTexture && viewport_.width < designSize_.width * kSmoothedBelowScale;
    const GlProgram::Sampling textured = smooths ? FourTimes : Once;
    const GlProgram::Sampling sampling = state.texture != nullptr ? textured : None;
    // The shader discards alphas up to and including the threshold. At 1 it would discard
    // everything, so that value means no test.
    const bool testsAlpha = state.stencil.written != 0 && state.stencil.alphaThreshold < 1;
    // FourTimes with the alpha test gives 2 * 2 + 1 = 5, the last slot. A new Sampling value needs
    // two more slots.
    std::unique_ptr<GlProgram>& program =
        programs_[static_cast<std::size_t>(sampling) * 2 + (testsAlpha ? 1 : 0)];
    if (program == nullptr) {
        program = std::make_unique<GlProgram>(sampling, testsAlpha);
    }
    program->use(designSize_, state.stencil.alphaThreshold);
}

} // namespace engine
