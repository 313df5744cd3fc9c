#pragma once

#include "engine/base/Geometry.h"

#include <tuple>

namespace engine {

class Texture;

/// A letter ready to draw, in its font's units.
struct Glyph {
    /// Null for a blank. Whoever made the glyph keeps the texture.
    Texture* texture = nullptr;
    Rect uv{};
    /// From the pen, which stands on the baseline.
    Rect box{};
    float advance = 0;
};

/// Which picture of a letter is wanted. Lengths are in the font's units.
struct GlyphShape {
    bool bold = false;
    /// All white, to be tinted as a shadow or glow, even where the font has colours of its own.
    bool silhouette = false;
    float outline = 0;
    float blur = 0;

    auto toKey() const { return std::tuple(bold, silhouette, outline, blur); }
};

} // namespace engine
