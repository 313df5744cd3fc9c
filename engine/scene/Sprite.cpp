/*
 * Keeps the texture, the part shown and the content size in step, and draws that part as one quad.
 * The constructors that take a picture go through setTexture(), which resets the rectangle. draw()
 * mirrors the texture coordinates and passes them to drawPicture(), which a subclass may replace.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint({0.5F, 0.5F});
}

Sprite::Sprite(const std::string& file) : Sprite(textures().load(file)) {}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

Sprite::Sprite(Texture* texture, const Rect& rect) : Sprite(texture) {
    setTextureRect(rect);
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    // Without a texture the rectangle is empty, so the content size drops to zero.
    setTextureRect(texture != nullptr ? texture->getBounds() : Rect());
}

void Sprite::setTexture(const std::string& file) {
    setTexture(textures().load(file));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    Node::setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (texture_ == nullptr || !renderer.isDrawing()) {
        return;
    }
    Rect uv = texture_->toUv(rect_);
    if (flippedX_) {
        // Starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with
        // width -0.5.
        uv = {uv.maxX(), uv.y, -uv.width, uv.height};
    }
    if (flippedY_) {
        uv = {uv.x, uv.maxY(), uv.width, -uv.height};
    }
    drawPicture(renderer, toWorld, uv);
}

void Sprite::drawPicture(Renderer& renderer, const Transform& toWorld, const Rect& uv) {
    const Size size = getContentSize();
    const Quad quad = makeQuad({0, 0, size.width, size.height}, uv, premultiplied(getDisplayedColor()));
    renderer.drawQuad(texture_, blend_, quad, toWorld);
}

} // namespace engine
