/*
 * Builds, inverts and applies affine maps stored as two axis columns and an origin, and intersects
 * rectangles.
 */
#include "engine/base/Geometry.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Transform invert(const Transform& transform) {
    const float determinant = transform[0].x * transform[1].y - transform[1].x * transform[0].y;
    // Zero, subnormal, infinite and NaN determinants are turned away, as dividing by them gives no
    // usable map.
    if (!std::isnormal(determinant)) {
        constexpr float kFarAway = -1e9F;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    Transform inverse{Vec2{transform[1].y, -transform[0].y} / determinant,
                      Vec2{-transform[1].x, transform[0].x} / determinant, Vec2{0, 0}};
    // transformVector() reads just the two axis columns, which are final by now, so the origin can
    // be derived from them.
    inverse[2] = -transformVector(inverse, transform[2]);
    return inverse;
}

Transform makeTransform(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // With y upwards, 90 degrees sends the x axis to (0, -1), which is clockwise.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect transformRect(const Transform& transform, const Rect& rect) {
    const Vec2 centre = transformPoint(transform, rect.centre());
    // The absolute edge vectors add up to the box: 4 by 2 turned 90 degrees gives 2 by 4.
    const Vec2 extent = glm::abs(transform[0] * rect.width) + glm::abs(transform[1] * rect.height);
    return {centre.x - extent.x / 2, centre.y - extent.y / 2, extent.x, extent.y};
}

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0F, std::min(a.maxX(), b.maxX()) - x),
            std::max(0.0F, std::min(a.maxY(), b.maxY()) - y)};
}

} // namespace engine
