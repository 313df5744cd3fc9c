// The waits of a fresh process, with every picture decoded and uploaded.

#include "Apart.h"
#include "Benchmarks.h"
#include "Meter.h"
#include "Situations.h"
#include "game/state/GameState.h"
#include "game/state/RunDataManager.h"
#include "tools/playtest/driver/Game.h"

namespace bench {
namespace {

using namespace varn;
using playtest::Game;

Figures figuresOf(const Lap& lap) {
    return {lap.wall, {{"work_ms", lap.work}}};
}

Meter& startDrawing(Meter& meter) {
    require(meter.openDevice(), "OpenGL");
    meter.setDrawing(true);
    return meter;
}

/// A launched game whose every frame is drawn.
struct DrawnGame {
    Meter meter;
    Game game{playerOptions(&startDrawing(meter))};

    /// From asking for the scene until its first frame is finished.
    Lap build(GameState state) {
        const Stopwatch watch;
        require(enterState(state), "its scene");
        game.step();
        return watch.read();
    }

    /// The slowest frame before the one that builds the map.
    Lap preload() {
        game.step();
        Lap slowest;
        const auto isOver = [&] {
            if (Game::getScreen() == "map") {
                return true;
            }
            slowest = game.getFrame() > 1 ? slowerOf(slowest, meter.getFrame().time) : slowest;
            return false;
        };
        require(game.stepUntil(isOver), "the map");
        return slowest;
    }
};

Figures launch() {
    const Stopwatch watch;
    DrawnGame drawn;
    drawn.game.step();
    return figuresOf(watch.read());
}

Figures slowestPreloadFrame() {
    return figuresOf(DrawnGame().preload());
}

Figures buildMap() {
    DrawnGame drawn;
    drawn.preload();
    Figures first = figuresOf(drawn.meter.getFrame().time);
    drawn.build(GameState::Level);
    first.counters["again_ms"] = drawn.build(GameState::Map).wall;
    return first;
}

Figures buildLevel() {
    DrawnGame drawn;
    drawn.preload();
    installFullBoard();
    Figures first = figuresOf(drawn.build(GameState::Level));
    drawn.build(GameState::Map);
    first.counters["again_ms"] = drawn.build(GameState::Level).wall;
    return first;
}

} // namespace

void registerLoadingBenchmarks() {
    registerApart("Load/FirstFrame", launch);
    registerApart("Load/SlowestPreloadFrame", slowestPreloadFrame);
    registerApart("Load/Map", buildMap);
    registerApart("Load/Level", buildLevel);
}

} // namespace bench
