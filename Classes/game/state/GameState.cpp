/*
 * Passes a typed state on to GameStateManager, which takes plain numbers.
 */
#include "game/state/GameState.h"

namespace varn {

bool enterState(GameState state) {
    return varnCore::GameStateManager::getInstance()->setGameState(static_cast<int>(state));
}

} // namespace varn
