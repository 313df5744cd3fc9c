#pragma once

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/app/AppDelegate.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/playtest/driver/Options.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnCore {
class UIBase;
}

namespace playtest {

/// The real game on the headless platform, with a finger to play it and eyes for its screens:
///
///     Game game(options);
///     game.waitForMap();
///     game.press("map", "bt1");
///
/// The game's managers are process-wide, so a process can start only one.
class Game {
public:
    /// How long anything may take before it counts as stuck.
    static constexpr int kPatience = 60 * engine::kFramesPerSecond;

    /// Launches the game. Its host has every kind of advertisement, and grants a video's reward at once.
    explicit Game(const Options& options);

    engine::Engine& getEngine() { return engine_; }
    engine::HeadlessPlatform& getPlatform() { return platform_; }

    // Time

    int getFrame() const;
    void step(int frames = 1);

    /// It is called after each frame that step() runs.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

    /// False when patience ran out first.
    bool stepUntil(const std::function<bool()>& done, int patience = kPatience);
    bool waitForMap();

    /// Runs the start-up as far as a level needs it.
    bool waitUntilLoaded();

    /// Ends the running scene, and gives a complaint if any node outlives it. The leak sanitizer would miss
    /// one that something still points at.
    std::optional<std::string> emptyStage();

    /// From here on the game draws the same random numbers, whatever came before.
    static void reseed(std::uint32_t seed);

    // Touches, in design units. Each phase takes a frame.

    void touch(engine::TouchPhase phase, engine::Vec2 point, engine::Input::Finger finger = 0);
    void tap(engine::Vec2 point);
    void press(const varnCore::UIBase& element);

    /// False when no such element is on stage.
    bool press(const std::string& screen, const std::string& element);

    // Screens

    /// The one that fills the scene; empty when the scene has none.
    static std::string getScreen();

    /// False while the screen that fills the scene is busy and swallows every touch.
    static bool isScreenAwake();

    /// From the bottom to the top.
    static std::vector<std::string> getPopUps();
    static std::string getTopScreen();
    static bool isPoppedUp(const std::string& screen);
    static varnCore::UIBase* findElement(const std::string& screen, const std::string& element);
    static engine::Vec2 centreOf(const varnCore::UIBase& element);

    /// The buttons of the scene that are shown, with their middle on the screen.
    static std::vector<varnCore::UIBase*> listButtons();

private:
    engine::Platform preparePlatform(const Options& options);

    engine::HeadlessPlatform platform_;
    varn::AppDelegate application_;
    engine::Engine engine_;
    std::function<void()> observer_;
};

} // namespace playtest
