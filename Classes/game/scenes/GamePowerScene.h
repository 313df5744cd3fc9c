#pragma once

#include "varnCore/component/ui/BaseScene.h"

namespace varn {

/// The power refill, where the puppy is fed.
class GamePowerScene : public varnCore::CreateT<GamePowerScene, varnCore::BaseScene> {
public:
    bool init() override;
};

} // namespace varn
