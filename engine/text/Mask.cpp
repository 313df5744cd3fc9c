/*
 * Blurs a glyph's silhouette in two passes, across and then down, since a blur of this kind splits
 * into its axes and costs far less that way than summing a whole square for each pixel.
 */
#include "engine/text/Mask.h"

#include <cstdlib>

namespace engine {
namespace {

/// A tent filter along one axis, (dx, dy) being (1, 0) or (0, 1).
Mask smear(const Mask& source, int radius, int dx, int dy) {
    const int growX = radius * dx;
    const int growY = radius * dy;
    Mask result{source.width + 2 * growX, source.height + 2 * growY, source.left - growX, source.top + growY};
    // The coordinates are those of the source, starting outside it, where at() gives 0.
    for (int y = -growY; y < source.height + growY; ++y) {
        for (int x = -growX; x < source.width + growX; ++x) {
            int sum = 0;
            for (int step = -radius; step <= radius; ++step) {
                sum += source.at(x + step * dx, y + step * dy) * (radius + 1 - std::abs(step));
            }
            // The weights add up to (radius + 1) squared: for radius 1 they are 1, 2, 1, which
            // make 4. So a fully covered area stays at 255.
            result.coverage.push_back(static_cast<std::uint8_t>(sum / ((radius + 1) * (radius + 1))));
        }
    }
    return result;
}

} // namespace

Mask Mask::blurred(int radius) const {
    return radius > 0 && !coverage.empty() ? smear(smear(*this, radius, 1, 0), radius, 0, 1) : *this;
}

} // namespace engine
