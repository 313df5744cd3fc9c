/*
 * Runs a headless engine frame by frame for tests. Time passes only through step(), which the
 * input helpers call after each event, so a test decides exactly how many frames go by. The asset
 * list, `folder` and `profile` belong to the fixture and outlive each engine, which is how a
 * restarted one finds the same files again.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"

#include <cmath>

namespace support {

using namespace engine;

std::string builtAssets() {
    return BRIMBALU_ASSETS;
}

std::string testAssets(const std::string& name) {
    return engine::siblingPath(builtAssets(), "test-assets/" + name);
}

std::string testSources() {
    return BRIMBALU_TESTS;
}

EngineTest::EngineTest() : assets_{builtAssets()} {
    restart();
}

void EngineTest::restartOn(const Platform& parts, Size frameSize) {
    // emplace() destroys the old engine before it makes the new one, so two never exist at once.
    engine_.emplace(parts, EngineOptions{frameSize, assets_, profile.getPath()});
    files().addSearchPath(folder.getPath());
    director().showScene(create<Scene>());
    step();
}

void EngineTest::addAssets(const std::string& path) {
    // Kept for the next restart. The running engine gets the path directly, and then `folder` once
    // more so that it stays in front.
    assets_.push_back(path);
    files().addSearchPath(path);
    files().addSearchPath(folder.getPath());
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        getEngine().runFrame();
    }
}

void EngineTest::stepSeconds(float seconds) {
    // Rounds to the nearest frame, so a product just below a whole number does not lose one.
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool EngineTest::stepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is checked before the first frame and again after the last: with maxFrames = 2
    // it is asked up to three times.
    for (int frame = 0; !done(); ++frame) {
        if (frame == maxFrames) {
            return false;
        }
        step();
    }
    return true;
}

void EngineTest::touch(TouchPhase phase, Vec2 point, Input::Finger finger) {
    director().getInput().feedTouch(phase, finger, point);
    step();
}

void EngineTest::tap(Vec2 point) {
    drag(point, point, 0);
}

void EngineTest::drag(Vec2 from, Vec2 to, int moves) {
    touch(TouchPhase::Began, from);
    // With no moves, as for a tap, the loop is skipped and nothing is divided by zero. Ten moves
    // go a tenth of the way each, and the last one reaches `to`.
    for (int move = 1; move <= moves; ++move) {
        touch(TouchPhase::Moved, from + (to - from) * static_cast<float>(move) / static_cast<float>(moves));
    }
    touch(TouchPhase::Ended, to);
}

void EngineTest::pressKey(Key key) {
    // Press and release get a frame each, so the engine runs once with the key down.
    for (const bool pressed : {true, false}) {
        director().getInput().feedKey(key, pressed);
        step();
    }
}

void EngineTest::writeImage(const std::string& name, int width, int height, Color color) const {
    ASSERT_TRUE(Image(width, height, premultiplied(color)).savePng(folder.pathOf(name)));
}

} // namespace support
