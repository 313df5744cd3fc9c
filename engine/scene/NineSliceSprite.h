#pragma once

#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {

/// A picture whose corners keep their size while the rest stretches to the content size:
///
///     auto* panel = create<NineSliceSprite>("panel.png");
///     panel->setInsets({.left = 20, .right = 20, .top = 30, .bottom = 30});
///     panel->setContentSize({400, 200});
///
/// In a box too small for them the corners shrink. Until insets are set, each is a third of the picture.
class NineSliceSprite : public Sprite {
public:
    /// The widths of the borders that do not stretch, in pixels.
    struct Insets {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    using Sprite::Sprite;

    Insets getInsets() const;
    void setInsets(const Insets& insets) { insets_ = insets; }

    /// The same, given as the middle slice in pixels from the picture's top-left.
    void setCapInsets(const Rect& middle);

private:
    void drawPicture(Renderer& renderer, const Transform& toWorld, const Rect& uv) override;

    std::optional<Insets> insets_;
};

} // namespace engine
