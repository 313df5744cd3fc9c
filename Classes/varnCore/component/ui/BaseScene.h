#pragma once

#include "engine/scene/Scene.h"
#include "varnCore/component/core/CreateT.h"

namespace varnCore {

/// The base of every scene. A derived init() calls this one first, so that no screen of the previous scene
/// is found any more, and then UIManager::initUISystem().
class BaseScene : public CreateT<BaseScene, engine::Scene> {
public:
    bool init() override;
};

} // namespace varnCore
