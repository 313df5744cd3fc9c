/*
 * Ties the window, the platform services and the engine together and drives them one frame at a
 * time. launch() opens the window before it builds the rest, and gives up if either the window or
 * the engine fails. Each runOnce() then sleeps until the pacer's deadline, feeds input to the
 * engine, and runs as many steps as have come due.
 */
#include "platform/desktop/window/Desktop.h"

#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "platform/desktop/window/Events.h"

#include <thread>

namespace engine {

std::unique_ptr<Desktop> Desktop::launch(Application& application, const DesktopOptions& options) {
    std::unique_ptr<Window> window = Window::open(options.windowSize, application.getContextAttributes());
    if (window == nullptr) {
        return nullptr;
    }
    auto desktop = std::make_unique<Desktop>(std::move(window), options);
    if (!desktop->engine_.launch(application)) {
        logLine("The game failed to start");
        return nullptr;
    }
    desktop->window_->setTitle(view().getTitle());
    return desktop;
}

// Members are built in the order of their declaration and destroyed in reverse. So window_ must
// stay first: its OpenGL context then exists before graphics_ and outlives it.
Desktop::Desktop(std::unique_ptr<Window> window, const DesktopOptions& options)
    : window_(std::move(window)), host_(options.onReward),
      engine_({graphics_, audio_, video_, http_, clock_, host_},
              {window_->getFrameSize(), options.assetFolders, options.profileFolder}) {}

bool Desktop::runOnce() {
    std::this_thread::sleep_until(pacer_.getDeadline());
    if (!pumpEvents(*window_, engine_)) {
        return false;
    }
    const int steps = pacer_.takeDueSteps(std::chrono::steady_clock::now());
    if (steps > 0 && director().isAnimating()) {
        // Only the last step is drawn: with 3 due, two run unseen and the third is shown.
        for (int step = 1; step < steps; ++step) {
            engine_.runFrameUnseen();
        }
        engine_.runFrame();
        window_->present();
    }
    return !host_.wantsToQuit();
}

} // namespace engine
