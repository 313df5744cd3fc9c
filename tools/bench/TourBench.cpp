// The worst that the whole game holds: every level, and every screen.

#include "Apart.h"
#include "Benchmarks.h"
#include "Meter.h"
#include "Situations.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "tools/playtest/driver/Referee.h"
#include "tools/playtest/policies/GreedyPolicy.h"
#include "varnCore/component/ui/UIManager.h"

#include <sys/resource.h>

#include <cstdlib>

namespace bench {
namespace {

using namespace engine;
using namespace varn;
using playtest::Game;

constexpr double kMegabyte = 1e6;
constexpr int kFramesToLook = 2 * kFramesPerSecond;

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

void showDialogs(Game& game, GameState state, std::initializer_list<const char*> dialogs) {
    require(enterState(state), "every scene");
    game.step(kFramesToLook);
    for (const char* dialog : dialogs) {
        require(popUp(dialog) != nullptr, "every dialog");
        game.step(kFramesToLook);
        varnCore::UIManager::getInstance()->removePopUpFormByName(dialog);
    }
}

/// As a player gets there, by way of the loading scene. The introduction is watched for a while.
void playLevel(Game& game, int level) {
    runData().setLevelNum(level);
    runData().judgeMaxLevelNum();
    gameManager().setFlag(flag::kIsMapOrStage, false);
    enterState(GameState::Loading);
    require(game.stepUntil([] { return Game::isPoppedUp("teach 3"); }), "an introduction");
    game.step(kFramesToLook);

    playtest::Referee referee(game);
    playtest::GreedyPolicy policy(level, true);
    require(!referee.awaitOpening() && !referee.playOut(policy).isFault(), "levels that can be played");
    game.stepUntil([] { return Game::isPoppedUp("victory") || Game::isPoppedUp("fail"); });
    game.step(kFramesToLook);
}

/// Shows every screen, and plays every level that brings something new, with boosters.
void tour(Game& game) {
    showDialogs(game, GameState::Map, {"option", "ifRate", "rate", "target2", "enegry"});
    showDialogs(game, GameState::PowerRefill, {});
    showDialogs(game, GameState::MiniGameEntry, {});
    showDialogs(game, GameState::MiniGame, {"pause", "victory1"});
    for (const int level : runData().introLevels) {
        playLevel(game, level);
        showDialogs(game, GameState::Map, {});
    }
    showDialogs(game, GameState::Level, {"option2", "UseItem", "fail"});
}

/// A hitch is a frame within a scene whose own work takes longer than a frame lasts.
Figures tourDrawn() {
    // Whatever is loaded counts in any frame, so drawing a few is enough.
    constexpr int kDrawnEvery = 40;
    // As at the very first launch, the driver is to remember no shaders.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    Meter meter;
    require(meter.openDevice(), "OpenGL");
    meter.setDrawing(true);
    Game game(playerOptions(&meter, 1));
    require(game.waitForMap(), "the map");

    Lap slowest;
    Lap slowestChange;
    int hitches = 0;
    Weak<Scene> scene = director().getRunningScene();
    meter.setObserver([&](const Meter::Frame& frame) {
        const bool isNewScene = std::exchange(scene, director().getRunningScene()) == nullptr;
        Lap& worst = isNewScene ? slowestChange : slowest;
        worst = slowerOf(worst, frame.time);
        if (!isNewScene && frame.time.work > kFrameTime * 1000) {
            const auto popUps = Game::getPopUps();
            logLine("A hitch of %.0f ms in %s", frame.time.work,
                    (popUps.empty() ? Game::getScreen() : popUps.back()).c_str());
            ++hitches;
        }
        meter.setDrawing(game.getFrame() % kDrawnEvery == 0);
    });
    tour(game);
    return {slowest.wall,
            {{"work_ms", slowest.work},
             {"hitches", hitches},
             {"scene_change_work_ms", slowestChange.work},
             {"textures_MB", static_cast<double>(meter.getPeakTextureBytes()) / kMegabyte}}};
}

Figures tourHeadless() {
    const Stopwatch watch;
    Meter meter;
    Game game(playerOptions(&meter, 1));
    require(game.waitForMap(), "the map");
    tour(game);
    return {watch.read().wall, {{"frames", game.getFrame()}, {"resident_MB", peakResidentMegabytes()}}};
}

/// Each board is watched until the hint has shown. The time is that of the slowest to build.
Figures everyBoard() {
    constexpr int kFramesAtRest = 8 * kFramesPerSecond;
    constexpr int kFramesBetweenLooks = 20;
    Meter meter;
    Game game(playerOptions(nullptr));
    require(game.waitForMap(), "the map");
    Lap slowest;
    std::pair<int, int> mostCalls;
    for (int level = 1; level <= kLevelCount; ++level) {
        runData().setLevelNum(level);
        const Stopwatch watch;
        require(enterState(GameState::Level), "every level");
        game.getEngine().runFrame(meter);
        slowest = slowerOf(slowest, watch.read());
        require(!playtest::Referee(game).awaitOpening(), "levels that can be played");
        game.step(kFramesToLook);
        for (int frame = 0; frame < kFramesAtRest; frame += kFramesBetweenLooks) {
            game.step(kFramesBetweenLooks - 1);
            game.getEngine().runFrame(meter);
            mostCalls = std::max(mostCalls, {meter.getFrame().drawCalls, level});
        }
    }
    return {slowest.wall,
            {{"work_ms", slowest.work},
             {"draw_calls", mostCalls.first},
             {"at_level", mostCalls.second},
             {"resident_MB", peakResidentMegabytes()}}};
}

} // namespace

void registerTourBenchmarks() {
    registerApart("Tour/Drawn", tourDrawn);
    registerApart("Tour/Headless", tourHeadless);
    registerApart("Tour/EveryBoard", everyBoard);
}

} // namespace bench
