#pragma once

#include "varnCore/component/ui/BaseScene.h"

namespace varn {

/// The way into the mini-game. Until the first game has been played, a hand points at the play button.
class GameMenuScene : public varnCore::CreateT<GameMenuScene, varnCore::BaseScene> {
public:
    bool init() override;
};

} // namespace varn
