#pragma once

#include "varnCore/component/ui/BaseScene.h"

namespace varn {

/// The level map with its music. The Back key asks the host to quit.
class GameMapScene : public varnCore::CreateT<GameMapScene, varnCore::BaseScene> {
public:
    bool init() override;
};

} // namespace varn
