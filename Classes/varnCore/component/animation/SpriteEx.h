#pragma once

#include "engine/scene/Sprite.h"
#include "varnCore/component/editorData/AnimationData.h"

namespace varnCore {

/// One slot of a ClipAniPlayer: a sprite that is posed as a module of a frame.
class SpriteEx : public engine::Sprite {
public:
    /// Takes the module's rectangle, orientation, transform and place. Set the texture first.
    void pose(const AnimationData& data, const AnimationData::FrameModule& placed, bool flipped);
};

} // namespace varnCore
