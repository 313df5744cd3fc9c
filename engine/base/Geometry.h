#pragma once

#include <glm/ext/matrix_float3x2.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

/// Points, sizes and 2D transforms, in design units with y growing upwards.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An affine map. Its columns are the x axis, the y axis and the origin.
using Transform = glm::mat3x2;

inline constexpr Transform kIdentity{1, 0, 0, 1, 0, 0};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }

    /// Edges count as inside, here and in intersects().
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    bool operator==(const Rect&) const = default;
};

inline Vec2 transformVector(const Transform& transform, Vec2 vector) {
    return {transform[0].x * vector.x + transform[1].x * vector.y,
            transform[0].y * vector.x + transform[1].y * vector.y};
}

inline Vec2 transformPoint(const Transform& transform, Vec2 point) {
    const Vec2 turned = transformVector(transform, point);
    return {turned.x + transform[2].x, turned.y + transform[2].y};
}

/// The map that applies `inner` first and `outer` after it.
inline Transform combine(const Transform& outer, const Transform& inner) {
    return {transformVector(outer, inner[0]), transformVector(outer, inner[1]),
            transformPoint(outer, inner[2])};
}

/// A map that squashes the plane flat has no inverse; its result sends every point far off screen.
Transform invert(const Transform& transform);

/// Scales, then turns clockwise by `degrees`, then moves to `position`.
Transform makeTransform(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

/// The smallest upright rectangle around the transformed one.
Rect transformRect(const Transform& transform, const Rect& rect);

/// The common part of two rectangles; of zero size when there is none.
Rect intersection(const Rect& a, const Rect& b);

} // namespace engine
