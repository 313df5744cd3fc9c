#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, in design units.
struct Touch {
    /// The lowest number that no other finger on the screen has, so a lone finger is 0.
    int id = 0;
    Vec2 location{};
    Vec2 previousLocation{};
    Vec2 startLocation{};

    /// No further listener hears of this event.
    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;
};

} // namespace engine
