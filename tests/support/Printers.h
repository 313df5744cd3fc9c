#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <gmock/gmock.h>

#include <ostream>

// How failed expectations show the engine's values.
namespace engine {
std::ostream& operator<<(std::ostream& out, Color color);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
} // namespace engine

namespace glm {
std::ostream& operator<<(std::ostream& out, vec2 point);
} // namespace glm

namespace support {

/// `EXPECT_THAT(node->getPosition(), isNear({10, 20}))`
::testing::Matcher<engine::Vec2> isNear(engine::Vec2 expected, float tolerance = 0.01F);

/// Each channel may be off by `tolerance`.
::testing::Matcher<engine::Color> looksLike(engine::Color expected, int tolerance = 3);

} // namespace support
