#pragma once

#include "varnCore/component/core/SingletonT.h"

#include <functional>
#include <map>

namespace engine {
class Scene;
}

namespace varnCore {

/// The one way to change scene. Each state is a number with a factory that builds its scene afresh.
class GameStateManager : public SingletonT<GameStateManager> {
public:
    using Factory = std::function<engine::Scene*()>;

    /// Takes the new scene and answers the one to show, such as a transition around it.
    using Wrap = std::function<engine::Scene*(engine::Scene*)>;

    /// Replaces any factory that the number had.
    void regiterGameState(int id, Factory&& factory);

    /// False, with nothing changed, when the state has no factory or its scene cannot be built.
    /// The first scene is never wrapped.
    bool setGameState(int id, bool runFirst = false, const Wrap& wrap = {});

private:
    std::map<int, Factory> states_;
};

} // namespace varnCore
