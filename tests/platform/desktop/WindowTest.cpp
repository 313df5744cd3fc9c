/*
 * Opens the real desktop window on a virtual display and drives it with xdotool or SDL events, to
 * check input, resizing, minimising and the lack of a display. The Probe application records what
 * reaches it, and the tests compare that record. Nothing arrives unless runOnce() is called, so
 * each action is followed by frames. The display must exist before Desktop::launch().
 */
#include "engine/Application.h"
#include "engine/scene/View.h"
#include "platform/desktop/window/Desktop.h"
#include "tests/support/EngineTest.h"
#include "tests/support/VirtualDisplay.h"

#include <SDL.h>

namespace engine {
namespace {

using support::isNear;
using support::VirtualDisplay;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes the taps and the typing that reach it, and quits on Back.
struct Probe : Application {
    bool onLaunch() override {
        view().setTitle("Probe");
        view().setDesignResolution({720, 1280}, ResolutionPolicy::FixedWidth);
        auto* scene = create<Scene>();
        auto* touches = scene->addListener<TouchListener>();
        // The touch has to be claimed here for its end to be reported to onEnded.
        touches->onBegan = [](const Touch&) { return true; };
        touches->onEnded = [this](const Touch& touch) { taps.push_back(touch.location); };
        auto* keys = scene->addListener<KeyListener>();
        keys->onText = [this](std::string_view text) { typed += text; };
        keys->onReleased = [](Key key) {
            if (key == Key::Back) {
                host().call({"onQuit", "()V"});
            }
        };
        director().showScene(scene);
        return true;
    }

    void onEnterBackground() override { inBackground = true; }
    void onEnterForeground() override { inBackground = false; }

    bool inBackground = false;
    std::vector<Vec2> taps;
    std::string typed;
};

TEST(RealWindow, TakesClicksAndKeysAlsoAfterResizing) {
    const VirtualDisplay display(1024, 720);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Probe probe;
    const auto desktop = Desktop::launch(probe, {});
    ASSERT_NE(desktop, nullptr);
    ASSERT_TRUE(desktop->runOnce());
    // The design size of 720 x 1280 does not fit on a display 720 high, and the window comes out
    // at half of it.
    ASSERT_EQ(view().getFrameSize(), (Size{360, 640}));

    // Performs the action and runs up to 600 frames until its effect is seen. False means that the
    // application quit. Running out of frames still gives true, so the checks that follow must
    // notice a missing effect.
    const auto act = [&](const std::string& action, const std::function<bool()>& hasArrived) {
        VirtualDisplay::xdotool("search --sync --name Probe " + action);
        for (int frame = 0; frame < 600 && !hasArrived(); ++frame) {
            if (!desktop->runOnce()) {
                return false;
            }
        }
        return true;
    };
    // The right click comes first and must leave no tap. The left one, at twice the scale and with
    // y counted from the bottom, is (90 * 2, (640 - 40) * 2) = (180, 1200).
    act("mousemove --window %1 90 40 click 3 click 1", [&] { return probe.taps.size() == 1; });
    act("windowsize %1 580 320", [] { return view().getFrameSize() == Size{580, 320}; });
    // In the wide window the view is 180 x 320 at a quarter of the scale, with 200 free on each
    // side. So x is (245 - 200) * 4 = 180 and y is (320 - 300) * 4 = 80.
    act("mousemove --window %1 245 300 click 1", [&] { return probe.taps.size() == 2; });
    EXPECT_THAT(probe.taps, ElementsAre(isNear({180, 1200}), isNear({180, 80})));

    act("windowfocus --sync %1 type hi", [&] { return probe.typed.size() == 2; });
    EXPECT_EQ(probe.typed, "hi");
    // The condition never holds, so false can come just from quitting: Escape arrives as Back,
    // which calls onQuit, and runOnce() then reports the end.
    EXPECT_FALSE(act("key Escape", [] { return false; }));
}

// A virtual display has no window manager to minimise the window, so the test sends that one's events.
TEST(RealWindow, IsInTheBackgroundWhileMinimised) {
    const VirtualDisplay display(1024, 720);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Probe probe;
    const auto desktop = Desktop::launch(probe, {});
    ASSERT_NE(desktop, nullptr);

    // The order matters, as the second event has to undo the state left by the first. A single
    // frame must be enough for each.
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
        ASSERT_TRUE(desktop->runOnce());
        EXPECT_EQ(probe.inBackground, change == SDL_WINDOWEVENT_MINIMIZED);
    }
}

TEST(RealWindow, WithoutADisplayItSaysSo) {
    const support::LogCapture log;
    // The driver choice is cleared as well, so that a setting from outside cannot select a driver
    // that works without a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    Probe probe;
    EXPECT_EQ(Desktop::launch(probe, {}), nullptr);
    EXPECT_THAT(log.getLines(), ElementsAre(HasSubstr("no display")));
}

} // namespace
} // namespace engine
