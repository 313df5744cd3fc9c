#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position{};

    /// (0, 0) is the texture's top-left corner and (1, 1) its bottom-right.
    Vec2 uv{};

    /// Multiplies the texture as it stands, so it is usually premultiplied(color).
    Color color;
};

/// Two triangles, joined from bottom-left to top-right.
struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    constexpr void setColor(Color color) {
        topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
    }
};

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// An upright quad over `area`. `uv` is counted from the texture's top-left, see Texture::toUv().
constexpr Quad makeQuad(const Rect& area, const Rect& uv, Color color) {
    return {{{area.x, area.maxY()}, {uv.x, uv.y}, color},
            {{area.x, area.y}, {uv.x, uv.maxY()}, color},
            {{area.maxX(), area.maxY()}, {uv.maxX(), uv.y}, color},
            {{area.maxX(), area.y}, {uv.maxX(), uv.maxY()}, color}};
}

} // namespace engine
