#pragma once

#include "tests/support/ByteLayout.h"
#include "tests/support/PixelTest.h"
#include "varnCore/component/animation/AniPlayer.h"

namespace varnCore {

/// The hand-laid actor "sample", whose one module is 40 x 20, blue, with a red top-left quarter:
///
///     action 0  four sequences of 3, 1, 1 and 1 ticks, showing 1, 2, 1 and 1 modules; the second has sound
///     0,
///               and the first has key-frame data and boxes
///     action 1  the module in the eight orientations, every 100 units along x
///     action 2  no sequences
///     action 3  the module in orientation 3 at (10, 5) with a transform, and one from an additive image
engine::Bytes sampleActor();

/// Has "sample" and its twin "other", and the compiled "flag" and "glider".
class AnimationTest : public support::PixelTest {
protected:
    enum ActorClass { Sample, Other, Glider, Twin, Absent };

    AnimationTest();

    /// Adds a player at (100, 600).
    static AniPlayer& show(const AnimationID& id);

    /// A skeletal animation of that name, with the glider's skeleton and this .sp file.
    void writeSkeletal(const std::string& name, const engine::Bytes& description) const;
};

} // namespace varnCore
