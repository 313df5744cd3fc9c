#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Uncovers a picture as a clock's hand sweeps from twelve: `create<RadialProgress>("ring.png")`.
class RadialProgress : public Sprite {
public:
    using Sprite::Sprite;

    /// From 0, as it is at first, to 100; other values are clamped.
    float getPercent() const { return percent_; }
    void setPercent(float percent);

    /// Sweeps anticlockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }

private:
    void drawPicture(Renderer& renderer, const Transform& toWorld, const Rect& uv) override;

    float percent_ = 0;
    bool reversed_ = false;
};

} // namespace engine
