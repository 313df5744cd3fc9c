/*
 * Changes scenes by number: a registered factory builds the scene, an optional wrap encloses it,
 * and the director shows the result.
 */
#include "varnCore/component/core/GameStateManager.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "varnCore/component/core/Tables.h"

namespace varnCore {

void GameStateManager::regiterGameState(int id, Factory&& factory) {
    states_[id] = std::move(factory);
}

bool GameStateManager::setGameState(int id, bool runFirst, const Wrap& wrap) {
    const Factory factory = valueOr(states_, id, {});
    engine::Scene* scene = factory ? factory() : nullptr;
    if (scene != nullptr && !runFirst && wrap) {
        scene = wrap(scene);
    }
    // This also catches a wrap that answers null.
    if (scene == nullptr) {
        return false;
    }
    engine::director().showScene(scene);
    return true;
}

} // namespace varnCore
