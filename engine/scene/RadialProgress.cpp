#include "engine/scene/RadialProgress.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Within an eighth of a turn the hand's tip stays on one side of the picture, so it sweeps a triangle.
constexpr int kSectors = 8;

/// Where the hand meets the edge of the unit square, `turns` after twelve.
Vec2 tipOfHand(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    return 0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void RadialProgress::setPercent(float percent) {
    percent_ = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void RadialProgress::drawPicture(Renderer& renderer, const Transform& toWorld, const Rect& uv) {
    const Color color = premultiplied(getDisplayedColor());
    const auto vertexAt = [&](Vec2 point) {
        return Vertex{point * getContentSize().toVec2(),
                      {uv.x + uv.width * point.x, uv.maxY() - uv.height * point.y},
                      color};
    };
    const Vertex hub = vertexAt({0.5F, 0.5F});
    const float turnsPerSector = (reversed_ ? -1.0F : 1.0F) / kSectors;
    const float swept = percent_ / 100 * kSectors;

    for (int sector = 0; static_cast<float>(sector) < swept; ++sector) {
        const auto start = static_cast<float>(sector);
        const Vertex from = vertexAt(tipOfHand(start * turnsPerSector));
        const Vertex to = vertexAt(tipOfHand(std::min(start + 1, swept) * turnsPerSector));
        renderer.drawQuad(getTexture(), getBlendFunc(), {hub, from, to, to}, toWorld);
    }
}

} // namespace engine
