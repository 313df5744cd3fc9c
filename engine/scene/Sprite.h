#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a picture, or a part of one, anchored at its centre: `create<Sprite>("src/goal.png")`.
/// The picture fills the content box, which takes the picture's size whenever that is set.
/// When the file is missing or damaged, getTexture() is null and nothing is drawn.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& file);
    explicit Sprite(Texture* texture);
    Sprite(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_; }

    /// Shows the whole of another picture.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);

    /// The part shown, in pixels from the texture's top-left. Beyond its edges the texture's wrapping holds.
    const Rect& getTextureRect() const { return rect_; }
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture, but not the children.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) final;

    /// Draws the picture, whose texture coordinates, mirrored as asked, are `uv`.
    virtual void drawPicture(Renderer& renderer, const Transform& toWorld, const Rect& uv);

private:
    Ref<Texture> texture_;
    Rect rect_;
    BlendFunc blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
