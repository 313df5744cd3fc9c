#pragma once

#include "engine/platform/Graphics.h"

namespace engine {

/// The game as the engine sees it. A platform's entry builds one and hands it to Engine::launch().
class Application {
public:
    virtual ~Application() = default;

    /// Asked before there is a window or an engine.
    virtual ContextAttributes getContextAttributes() const { return {}; }

    /// Sets up the view and shows the first scene. False ends the program.
    virtual bool onLaunch() = 0;

    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

} // namespace engine
