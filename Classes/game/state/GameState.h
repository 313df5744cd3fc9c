#pragma once

#include "varnCore/component/core/GameStateManager.h"

namespace varn {

/// The scenes of the game, by the numbers that GameStateManager knows them under.
enum class GameState {
    Preload = 0,
    Level = 1,
    Map = 2,
    Loading = 3,
    PowerRefill = 4,
    MiniGame = 5,
    MiniGameEntry = 6,
};

template <class Scene>
void registerState(GameState state) {
    varnCore::GameStateManager::getInstance()->regiterGameState(static_cast<int>(state),
                                                                [] { return Scene::create(); });
}

/// Builds that state's scene and puts it in place of the running one.
bool enterState(GameState state);

} // namespace varn
