#pragma once

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace support {

/// The folder that the game's content is compiled into.
std::string builtAssets();

/// The folder that the test-only content of that name is compiled into.
std::string testAssets(const std::string& name);

/// The tests/ folder of the source tree, for files that are kept beside a test.
std::string testSources();

/// A headless engine, 720 x 1280, with an empty scene on stage:
///
///     TEST_F(Sprites, AreDrawn) {
///         writeImage("a.png", 8, 8);
///         add<Sprite>("a.png");
///         step();
///         EXPECT_EQ(platform.graphics.getQuads().size(), 1);
///     }
///
/// Files are looked for in `folder`, then in what addAssets() named, then in the built assets.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();

    /// Ends the engine while the members of a derived fixture still exist.
    void TearDown() override { engine_.reset(); }

    /// Ends the engine and starts another, with an empty scene and the same profile.
    void restart(engine::Size frameSize = {720, 1280}) { restartOn(platform.get(), frameSize); }

    /// The same on other parts than `platform`'s, which must last until the next restart or the test's end.
    void restartOn(const engine::Platform& parts, engine::Size frameSize = {720, 1280});

    /// Searches one more folder, ahead of all but `folder`, also after a restart.
    void addAssets(const std::string& path);

    engine::Engine& getEngine() { return *engine_; }
    static engine::Scene& scene() { return *engine::director().getRunningScene(); }

    /// Makes a node and adds it to the running scene.
    template <class T, class... Args>
    static T* add(Args&&... args) {
        T* node = engine::create<T>(std::forward<Args>(args)...);
        scene().addChild(node);
        return node;
    }

    // Time

    void step(int frames = 1);
    void stepSeconds(float seconds);

    /// Steps until `done` holds; false if it still does not after `maxFrames`.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, int maxFrames = 3600);

    // Input, in design units. Each event is followed by one frame.

    void touch(engine::TouchPhase phase, engine::Vec2 point, engine::Input::Finger finger = 0);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
    void pressKey(engine::Key key);

    // Files

    void writeFile(const std::string& name, std::string_view text) const { folder.write(name, text); }
    void writeFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
        folder.write(name, bytes);
    }

    /// A PNG of one colour.
    void writeImage(const std::string& name, int width, int height, engine::Color color = {}) const;

    std::vector<std::string> logLines() const { return log.getLines(); }

    LogCapture log;
    TempFolder folder;
    TempFolder profile;
    engine::HeadlessPlatform platform;

private:
    std::vector<std::string> assets_;
    std::optional<engine::Engine> engine_;
};

} // namespace support
