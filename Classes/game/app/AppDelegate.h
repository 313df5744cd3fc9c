#pragma once

#include "engine/Application.h"

namespace varn {

/// The game as a platform's entry starts it:
///
///     AppDelegate game;
///     Engine engine(platform, options);
///     engine.launch(game);
class AppDelegate : public engine::Application {
public:
    engine::ContextAttributes getContextAttributes() const override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// The first step of launching: chooses the design resolution and the layout by the screen's shape.
    static void fitToScreen();
};

} // namespace varn
