#pragma once

#include "varnCore/component/ui/BaseScene.h"

namespace varn {

/// A picture of the garden between two scenes. It goes on to the map when the flag "isMapOrStage" is set, and
/// otherwise to the current level.
class GameLoadingScene : public varnCore::CreateT<GameLoadingScene, varnCore::BaseScene> {
public:
    bool init() override;
    void update(float dt) override;

private:
    int frameCount_ = 0;
};

} // namespace varn
