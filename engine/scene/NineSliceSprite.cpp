/*
 * Cuts the box and the picture into three columns and three rows each and draws up to nine quads.
 * Both are cut by the same insets but as fractions of their own length, so the borders keep their
 * size and the middle takes up the difference.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The four edges of the three slices along a side, as fractions of its length.
using Cuts = std::array<float, 4>;

// A length of 100 with borders 20 and 30 gives 0, 0.2, 0.7, 1. If the borders do not fit, their
// sum is the whole: 40 with 30 and 30 gives 0, 0.5, 0.5, 1, so each border shrinks to 20 and the
// middle is empty.
Cuts cut(float length, float before, float after) {
    before = std::max(before, 0.0F);
    after = std::max(after, 0.0F);
    const float whole = std::max(length, before + after);
    return whole > 0 ? Cuts{0, before / whole, 1 - after / whole, 1} : Cuts{};
}

Rect slice(const Rect& whole, const Cuts& across, const Cuts& along, std::size_t column, std::size_t row) {
    return {whole.x + whole.width * across[column], whole.y + whole.height * along[row],
            whole.width * (across[column + 1] - across[column]),
            whole.height * (along[row + 1] - along[row])};
}

} // namespace

NineSliceSprite::Insets NineSliceSprite::getInsets() const {
    const Vec2 third = getTextureRect().size().toVec2() / 3.0F;
    return insets_.value_or(Insets{third.x, third.x, third.y, third.y});
}

void NineSliceSprite::setCapInsets(const Rect& middle) {
    const Size picture = getTextureRect().size();
    // In a picture 100 wide, a middle at x 20 that is 50 wide leaves 20 on the left and 30 on the
    // right.
    setInsets({middle.x, picture.width - middle.maxX(), middle.y, picture.height - middle.maxY()});
}

void NineSliceSprite::drawPicture(Renderer& renderer, const Transform& toWorld, const Rect& uv) {
    Insets insets = getInsets();
    if (isFlippedX()) {
        std::swap(insets.left, insets.right);
    }
    if (isFlippedY()) {
        std::swap(insets.top, insets.bottom);
    }
    const Size box = getContentSize();
    const Size picture = getTextureRect().size();
    const Cuts boxColumns = cut(box.width, insets.left, insets.right);
    const Cuts boxRows = cut(box.height, insets.bottom, insets.top);
    const Cuts pictureColumns = cut(picture.width, insets.left, insets.right);
    // With top 30, bottom 10 and both heights 100, the box is cut at 0.1 and 0.7 and the picture
    // at 0.3 and 0.9.
    const Cuts pictureRows = cut(picture.height, insets.top, insets.bottom);
    const Color color = premultiplied(getDisplayedColor());

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect area = slice({0, 0, box.width, box.height}, boxColumns, boxRows, column, row);
            // The box's rows count from the bottom and the picture's from the top.
            const Rect part = slice(uv, pictureColumns, pictureRows, column, 2 - row);
            if (area.width > 0 && area.height > 0) {
                renderer.drawQuad(getTexture(), getBlendFunc(), makeQuad(area, part, color), toWorld);
            }
        }
    }
}

} // namespace engine
