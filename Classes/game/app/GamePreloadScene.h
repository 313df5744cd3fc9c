#pragma once

#include "varnCore/component/ui/BaseScene.h"

#include <deque>
#include <string>

namespace varn {

/// The first scene. It shows the start screen, loads the game's data over several frames so that the
/// screen is drawn before the heavy work, and then enters the level map.
class GamePreloadScene : public varnCore::CreateT<GamePreloadScene, varnCore::BaseScene> {
public:
    bool init() override;
    void update(float dt) override;

    /// Adds the game's own kind of tutorial step.
    static void registerTeachForMe();

private:
    void preloadPicture();

    int frameCount_ = 0;
    std::deque<std::string> pictures_;
};

} // namespace varn
