#pragma once

#include "varnCore/component/teach/TeachStep.h"

/// The behaviours of the framework's step kinds, ready to be registered with TeachManager.
namespace varnCore {

/// Where a tap step points, with y measured down from the top.
struct TapTarget {
    engine::Rect area;

    /// Added to where the step data puts the bubble.
    engine::Vec2 bubbleShift{0, 0};
};

/// Dims all but the target and waits for a tap on it. Its fields are numbered 0 to 23.
TeachSourceTypeCallBackData makeTapKind(int type,
                                        const std::function<TapTarget(const TeachStep&)>& findTarget);

/// Waits for a drag from one rectangle into another.
TeachSourceTypeCallBackData makeDragKind(int type);

} // namespace varnCore
