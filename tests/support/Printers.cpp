/*
 * Prints engine values in failure messages and supplies matchers that allow a tolerance.
 * GoogleTest finds the operators by argument-dependent lookup, so each is in the namespace of its
 * type.
 */
#include "tests/support/Printers.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, Color color) {
    // The plus signs promote the channels to int; bytes would print as characters.
    return out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << " x " << size.height;
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.size() << " at " << rect.origin();
}

} // namespace engine

std::ostream& glm::operator<<(std::ostream& out, vec2 point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

namespace support {
namespace {

// Each axis is compared alone, so with a tolerance of 1, {1, 1} is near {0, 0}. The empty
// description lets GoogleMock word one from the matcher's name and parameters.
MATCHER_P2(IsPointNear, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

// The limits are inclusive: with a tolerance of 3, a channel of 100 accepts 97 to 103. Alpha
// counts too.
MATCHER_P2(IsColorNear, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

} // namespace

::testing::Matcher<engine::Vec2> isNear(engine::Vec2 expected, float tolerance) {
    return IsPointNear(expected, tolerance);
}

::testing::Matcher<engine::Color> looksLike(engine::Color expected, int tolerance) {
    return IsColorNear(expected, tolerance);
}

} // namespace support
