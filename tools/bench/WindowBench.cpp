// The desktop game itself, with its window, sound and frame pacing. It needs a display.

#include "Apart.h"
#include "Benchmarks.h"
#include "Situations.h"
#include "Stopwatch.h"
#include "engine/Services.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameState.h"
#include "platform/desktop/window/Desktop.h"
#include "tools/playtest/driver/Game.h"

#include <cstdlib>

namespace bench {
namespace {

using namespace engine;
using namespace varn;

// The player's settings are stored after the launch but before the first frame, so that this frame
// already runs with them.
std::unique_ptr<Desktop> showFirstFrame(Application& application) {
    const playtest::Options player = playerOptions(nullptr);
    auto desktop = Desktop::launch(application, {player.engine.frameSize, player.engine.assetFolders});
    require(desktop != nullptr, "a window");
    for (const auto& [key, value] : player.settings) {
        settings().setInt(key, value);
    }
    desktop->runOnce();
    return desktop;
}

Figures firstFrame() {
    // Starts before the application is constructed, so its construction counts too; closing the
    // window does not.
    const Stopwatch watch;
    AppDelegate game;
    const auto desktop = showFirstFrame(game);
    const Lap lap = watch.read();
    return {lap.wall, {{"work_ms", lap.work}}};
}

/// The whole chain, the first time that the process shows it. The time is the longest that a frame stayed.
Figures chain() {
    // Declared before the desktop, so that it is destroyed after it.
    AppDelegate game;
    const auto desktop = showFirstFrame(game);
    const auto showUntil = [&desktop](const std::function<bool()>& done) {
        // The condition is asked before each frame, so one that already holds shows no frame at
        // all.
        while (!done()) {
            require(desktop->runOnce(), "its window");
        }
    };
    showUntil([] { return playtest::Game::getScreen() == "map"; });
    installFullBoard();
    enterState(GameState::Level);
    showUntil([] { return GameMainScene::mainScene != nullptr && GameMainScene::mainScene->takesTaps(); });

    const GameMainScene& board = *GameMainScene::mainScene;
    // A tap is a press and a release, and each gets a frame of its own.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        director().getInput().feedTouch(phase, 0, board.screenPointOf(kFlowerCell));
        desktop->runOnce();
    }
    const Stopwatch whole;
    Stopwatch frame;
    Lap longest;
    // The condition below is asked once before the first frame, and that call must not count.
    // Three frames make four calls, which leave 3 here.
    int shown = -1;
    showUntil([&] {
        // Swapping in a new stopwatch starts the next frame's time at the moment the old one is
        // taken out. Wall and work keep separate maxima, so they may stem from different frames.
        longest = slowerOf(longest, std::exchange(frame, {}).read());
        ++shown;
        return board.takesTaps();
    });
    const Lap total = whole.read();
    // Unlike the two maxima, the other figures are averages over the chain: 90 frames in 1500 ms
    // are 60 fps.
    return {longest.wall,
            {{"work_ms", longest.work},
             {"all_threads_ms", total.allWork / shown},
             {"fps", shown * 1000 / total.wall}}};
}

} // namespace

void registerWindowBenchmarks() {
    // Without an X11 or Wayland display these are not registered, so a run on such a machine
    // leaves them out.
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
        registerApart("Window/FirstFrame", firstFrame);
        registerApart("Window/Chain", chain);
    }
}

} // namespace bench
