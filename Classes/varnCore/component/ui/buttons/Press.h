#pragma once

#include "engine/input/Touch.h"

namespace varnCore {

class UIBase;

/// A finger held on a button or check box, and the rule by which lifting it is a click.
class Press {
public:
    void begin(const UIBase& element);
    void end() { held_ = false; }
    bool isHeld() const { return held_; }

    /// The touch ends on the element, and no list has scrolled the element away since the press began.
    bool isClick(const UIBase& element, const engine::Touch& touch) const;

private:
    bool held_ = false;
    engine::Vec2 elementOrigin_{0, 0};
};

} // namespace varnCore
