// One frame of the running game: Frame/ ends with its batches, Draw/ when OpenGL has finished it.

#include "Allocations.h"
#include "Apart.h"
#include "Benchmarks.h"
#include "Meter.h"
#include "Situations.h"
#include "engine/Services.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameState.h"
#include "tools/playtest/driver/Referee.h"

namespace bench {
namespace {

using namespace engine;
using namespace varn;

constexpr std::uint32_t kSeed = 1;

// After the countdown gift has been granted, and between two hints.
constexpr int kFramesUntilRest = 20 * kFramesPerSecond;
constexpr int kRestFrames = 3 * kFramesPerSecond;

constexpr int kBusiestFrames = kFramesPerSecond / 2;

// The order of the members matters: the game is given a pointer to the meter, and the referee
// refers to the game. They are built from top to bottom and destroyed in reverse.
struct Rig {
    Rig() { require(game.waitForMap(), "the game's content"); }

    Meter meter;
    playtest::Game game{playerOptions(&meter)};
    playtest::Referee referee{game};
};

// The game starts with the first call and is then shared, so a situation finds it as the last one
// left it and has to bring it to its own starting point.
Rig& rig() {
    static Rig shared;
    return shared;
}

/// Times frames that `step` runs, and reports what they hold.
void measure(benchmark::State& state, bool draws, const std::function<void(AllocationCounter&)>& step) {
    Meter& meter = rig().meter;
    double drawCalls = 0;
    double quads = 0;
    double allWork = 0;
    {
        // The counter lives only in this block, so it reports before the other figures are stored.
        AllocationCounter allocations(state);
        meter.setDrawing(draws);
        for ([[maybe_unused]] const auto iteration : state) {
            step(allocations);
            drawCalls += meter.getFrame().drawCalls;
            allWork += meter.getFrame().time.allWork;
            quads += static_cast<double>(meter.getFrame().quads);
        }
        meter.setDrawing(false);
    }
    // The library divides these sums by the number of iterations: frames with 10, 20 and 30 draw
    // calls are reported as 20.
    state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    state.counters["quads"] = {quads, benchmark::Counter::kAvgIterations};
    if (draws) {
        state.counters["all_threads_ms"] = {allWork, benchmark::Counter::kAvgIterations};
    }
}

/// Times the same few frames over and over. `rewind` brings the game to the first of them.
void measureStretch(benchmark::State& state, bool draws, int frames, const std::function<void()>& rewind) {
    int frame = 0;
    measure(state, draws, [&](AllocationCounter& allocations) {
        // With three frames to a stretch, the game is rewound before iterations 0, 3 and 6.
        if (frame++ % frames == 0) {
            // Rewinding may run many frames. They are not drawn, and leaveOut keeps their time and
            // allocations out of the result.
            rig().meter.setDrawing(false);
            allocations.leaveOut(rewind);
            rig().meter.setDrawing(draws);
        }
        rig().game.step();
    });
}

void enterFullBoard() {
    // The full board has to be installed before the referee enters the level.
    installFullBoard();
    require(!rig().referee.enter(kReachedLevel, kSeed), "a board that can be played");
}

// Draws a single quad over the whole design size, without running the game. Its texture is half
// transparent, so the layer has to be blended.
void oneLayer(benchmark::State& state, bool draws) {
    constexpr Color kHalfClear{60, 90, 120, 128};
    const Size size = view().getDesignSize();
    const auto texture = makeRef<Texture>(
        "layer", Image(static_cast<int>(size.width), static_cast<int>(size.height), kHalfClear));
    const Quad quad = makeQuad({0, 0, size.width, size.height}, kWholeTexture, kWhite);
    Meter& meter = rig().meter;
    // The texture is prepared ahead of the loop, so that this work is not timed with the first
    // frame.
    meter.prepare(*texture);
    measure(state, draws, [&](AllocationCounter&) {
        meter.beginFrame(view());
        meter.draw({texture, kBlendPremultiplied}, {&quad, 1});
        meter.endFrame();
    });
}

void boardAtRest(benchmark::State& state, bool draws) {
    measureStretch(state, draws, kRestFrames, [] {
        enterFullBoard();
        rig().game.step(kFramesUntilRest);
    });
}

/// Strokes that carry the map over several segments, and back.
void stroke(int frame) {
    constexpr int kFrames = 30;
    constexpr int kStrokesEachWay = 8;
    constexpr float kUnitsPerFrame = 25;
    const int moment = frame % kFrames;
    // The direction turns every 30 * 8 = 240 frames: 0 to 239 go up, 240 to 479 go down. A stroke
    // upwards starts at 25 * (0 - 15) = -375 from the middle and ends in its 30th frame at 25 * 14
    // = 350.
    const float direction = frame / (kFrames * kStrokesEachWay) % 2 == 0 ? 1 : -1;
    const float offset = direction * kUnitsPerFrame * (static_cast<float>(moment) - kFrames / 2.0F);
    const TouchPhase phase = moment == 0             ? TouchPhase::Began
                             : moment == kFrames - 1 ? TouchPhase::Ended
                                                     : TouchPhase::Moved;
    rig().game.touch(phase, view().getDesignSize().centre() + Vec2{0, offset});
}

void mapScrolling(benchmark::State& state, bool draws) {
    enterState(GameState::Map);
    rig().game.step(2 * kFramesPerSecond);
    int frame = 0;
    measure(state, draws, [&frame](AllocationCounter&) { stroke(frame++); });
    // The loop can end in the middle of a stroke, so the finger is taken away before the next
    // situation.
    rig().game.touch(TouchPhase::Cancelled, {0, 0});
    // A dialog over the map would have spoiled the figures, so the process ends if one is open.
    require(playtest::Game::getPopUps().empty(), "a map without dialogs");
}

/// Plays the chain for so many frames. It is the same every time.
void replayChain(int frames) {
    enterFullBoard();
    rig().referee.tapCell(kFlowerCell);
    rig().game.step(frames);
}

/// Where the half second with the most quads begins.
int findBusiestFrame() {
    replayChain(0);
    // Entry i holds the quads of the first i frames, so the sum over a stretch is one subtraction.
    // With totals of 0, 4, 9 and 10 and stretches of two frames, the first has 9 quads and the
    // second 6.
    std::vector<std::size_t> totals{0};
    rig().game.stepUntil([&totals] {
        totals.push_back(totals.back() + rig().meter.getFrame().quads);
        return GameMainScene::mainScene->takesTaps();
    });
    // There must be at least one full stretch, or frame 0 would be read past the end of the
    // totals.
    require(std::ssize(totals) > kBusiestFrames, "a chain");
    const auto quadsFrom = [&](int frame) { return totals[frame + kBusiestFrames] - totals[frame]; };
    int busiest = 0;
    for (int frame = 0; frame + kBusiestFrames < std::ssize(totals); ++frame) {
        // Only a larger sum replaces the best one, so the earliest of equal stretches wins.
        busiest = quadsFrom(frame) > quadsFrom(busiest) ? frame : busiest;
    }
    return busiest;
}

void boardBusiest(benchmark::State& state, bool draws) {
    // The search runs once, when the lambda is made and before timing starts. Each rewind then
    // replays the chain up to the frame it found.
    measureStretch(state, draws, kBusiestFrames, [busiest = findBusiestFrame()] { replayChain(busiest); });
}

using Situation = void (*)(benchmark::State& state, bool draws);

void run(benchmark::State& state, Situation situation, bool draws) {
    Meter& meter = rig().meter;
    // The device is opened only for entries that draw, so the others also run where there is no
    // OpenGL.
    if (draws && !meter.openDevice()) {
        state.SkipWithError("there is no OpenGL");
        return;
    }
    situation(state, draws);
}

struct Entry {
    const char* name;
    Situation situation;
    bool draws;
};

// The three game situations appear twice, with and without drawing, so that their figures can be
// compared. The single layer is there only as a drawing cost.
constexpr Entry kEntries[] = {
    {"Frame/BoardAtRest", boardAtRest, false},   {"Frame/MapScrolling", mapScrolling, false},
    {"Frame/BoardBusiest", boardBusiest, false}, {"Draw/OneLayer", oneLayer, true},
    {"Draw/BoardAtRest", boardAtRest, true},     {"Draw/MapScrolling", mapScrolling, true},
    {"Draw/BoardBusiest", boardBusiest, true},
};

} // namespace

void registerFrameBenchmarks() {
    for (const Entry& entry : kEntries) {
        benchmark::RegisterBenchmark(entry.name, run, entry.situation, entry.draws)

            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace bench
