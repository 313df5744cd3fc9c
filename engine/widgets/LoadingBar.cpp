/*
 * Draws the filled share of a bar as one cut quad, or as two end caps with a stretched middle.
 * Both ways go through drawSlice, which pairs a share of the bar with a share of the image and
 * knows about direction, so draw can count from the origin alone.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar(const std::string& image, float percent) {
    setAnchorPoint({0.5F, 0.5F});
    loadTexture(image);
    setPercent(percent);
}

// Resets the size to the image's, so a size of one's own has to be set after this.
void LoadingBar::loadTexture(const std::string& image) {
    texture_ = textures().load(image);
    setContentSize(hasTexture() ? texture_->getSize() : Size{});
}

void LoadingBar::setPercent(float percent) {
    // Written so that a NaN also ends up as 0.
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void LoadingBar::draw(Renderer& renderer, const Transform& toWorld) {
    const int axis = isHorizontal() ? 0 : 1;
    const float length = getContentSize().toVec2()[axis];
    if (!hasTexture() || percent_ <= 0 || length <= 0) {
        return;
    }
    const float filled = percent_ / 100;
    if (capLength_ <= 0) {
        drawSlice(renderer, toWorld, {0, filled}, {0, filled});
        return;
    }
    // A short bar shrinks its caps to half of the fill each, so they meet and never overlap. With
    // length 200, an image 100 long, cap 10 and 50 percent, bar shares 0 to 0.05, 0.05 to 0.45 and
    // 0.45 to 0.5 show image shares 0 to 0.1, 0.1 to 0.9 and 0.9 to 1.
    const float cap = std::min(capLength_ / length, filled / 2);
    const float imageCap = std::min(capLength_ / texture_->getSize().toVec2()[axis], 0.5F);
    drawSlice(renderer, toWorld, {0, cap}, {0, imageCap});
    drawSlice(renderer, toWorld, {cap, filled - cap}, {imageCap, 1 - imageCap});
    drawSlice(renderer, toWorld, {filled - cap, filled}, {1 - imageCap, 1});
}

void LoadingBar::drawSlice(Renderer& renderer, const Transform& toWorld, Stretch bar, Stretch image) const {
    // Laid out in a unit square from the left or the top, which is then mirrored and scaled to the box.
    const float barShare = bar.to - bar.from;
    const float imageShare = image.to - image.from;
    const Rect area = isHorizontal() ? Rect{bar.from, 0, barShare, 1} : Rect{0, 1 - bar.to, 1, barShare};
    const Rect uv = isHorizontal() ? Rect{image.from, 0, imageShare, 1} : Rect{0, image.from, 1, imageShare};
    const Vec2 mirrored{origin_ == Origin::Right ? 1 : 0, origin_ == Origin::Bottom ? 1 : 0};
    const Vec2 size = getContentSize().toVec2();
    // Mirroring starts at the far side with a scale of -1: on a bar 200 wide, 0.25 lands at 200 -
    // 50 = 150.
    const Transform toBox = makeTransform(size * mirrored, 0, size * (1.0F - 2.0F * mirrored));
    renderer.drawQuad(texture_, kBlendPremultiplied, makeQuad(area, uv, premultiplied(getDisplayedColor())),
                      combine(toWorld, toBox));
}

} // namespace engine
