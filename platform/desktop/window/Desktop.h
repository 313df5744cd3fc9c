#pragma once

#include "engine/Engine.h"
#include "engine/platform/Clock.h"
#include "platform/desktop/graphics/GlGraphics.h"
#include "platform/desktop/services/CurlTransport.h"
#include "platform/desktop/services/DesktopHost.h"
#include "platform/desktop/services/MixerAudio.h"
#include "platform/desktop/services/ModuleVideoDecoder.h"
#include "platform/desktop/window/FramePacer.h"
#include "platform/desktop/window/Window.h"

namespace engine {

struct DesktopOptions {
    /// In the screen's points; when absent, a portrait window that fits the screen.
    std::optional<Size> windowSize;
    std::vector<std::string> assetFolders;
    std::string profileFolder;
    DesktopHost::RewardCallback onReward;
};

/// An application running in a window:
///
///     const auto desktop = Desktop::launch(application, options);
///     while (desktop->runOnce()) {}
class Desktop {
public:
    /// Null, and a log line that says why, when it cannot start.
    static std::unique_ptr<Desktop> launch(Application& application, const DesktopOptions& options);

    Desktop(std::unique_ptr<Window> window, const DesktopOptions& options);

    /// Waits for the next frame's time, takes the input, and shows that frame. False when it is time to quit.
    bool runOnce();

private:
    std::unique_ptr<Window> window_;
    GlGraphics graphics_;
    MixerAudio audio_;
    ModuleVideoDecoder video_;
    CurlTransport http_;
    SystemClock clock_;
    DesktopHost host_;
    Engine engine_;
    FramePacer pacer_{std::chrono::steady_clock::now()};
};

} // namespace engine
