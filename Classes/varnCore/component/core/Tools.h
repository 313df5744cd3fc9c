#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnCore {

/// Small helpers for text, coordinates and chance.
class Tools {
public:
    static std::string toString(int value) { return std::to_string(value); }

    /// The leading number of a text, after any white space; 0 when there is none.
    static int toInt(std::string_view text);
    static float toFloat(std::string_view text);

    /// Appends the pieces between any of the delimiters. Empty pieces count, so there is at least one.
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out);

    /// Between the data files' coordinates, which run down from the top-left, and the engine's.
    static engine::Vec2 ConvertPointToGL(engine::Vec2 point);
    static engine::Vec2 ConvertPointFromGL(engine::Vec2 point) { return ConvertPointToGL(point); }

    /// One draw of the C library's generator: 0 to `choices` - 1, and 0 when there is no choice.
    static int randomBelow(int choices);
};

} // namespace varnCore
