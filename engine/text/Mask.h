#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// The silhouette of a glyph: one coverage byte a pixel, the top row first.
struct Mask {
    int width = 0;
    int height = 0;
    /// Its top-left corner, in pixels right of and above the pen.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage{};

    /// 0 outside.
    std::uint8_t at(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < width && y < height;
        return inside ? coverage[static_cast<std::size_t>(y) * width + x] : 0;
    }

    /// Larger by the radius on every side.
    Mask blurred(int radius) const;
};

} // namespace engine
