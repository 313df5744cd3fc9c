#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Platform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;

struct EngineOptions {
    /// In pixels.
    Size frameSize{720, 1280};

    /// Where the game's files are; the last is searched first.
    std::vector<std::string> assetFolders;

    /// Where the stored settings are kept; when empty, only in memory.
    std::string profileFolder;
};

/// Owns the services of engine/Services.h. There is one at a time, and a platform's entry drives it:
///
///     Engine engine(platform, options);
///     engine.launch(application);
///     while (...) { engine.runFrame(); } // sixty times a second
class Engine {
public:
    Engine(const Platform& platform, const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// The application must outlive the engine. False when it failed to start.
    bool launch(Application& application);

    /// One fixed step, drawn with the platform's graphics. Nothing happens while the animation is stopped.
    void runFrame();

    /// The same drawn with other graphics, as for a screenshot.
    void runFrame(Graphics& graphics);

    /// The same without drawing, for catching up with the clock.
    void runFrameUnseen();

    /// Each tells the application once, however often it is called. Fingers that are down are cancelled.
    void enterBackground();
    void enterForeground();

    struct Parts;

private:
    std::unique_ptr<Parts> parts_;
    Application* application_ = nullptr;
    bool inBackground_ = false;
};

} // namespace engine
