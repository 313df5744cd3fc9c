/*
 * Drives the engine's sound, web request, random number and application services against the test
 * platform. Each test prepares the platform, calls the service, and then reads back what the
 * platform recorded or what the callbacks were told. Replies and touch cancellations arrive in a
 * later step, so those tests step before they compare.
 */
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/services/Audio.h"
#include "engine/services/HttpClient.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Services = support::EngineTest;

TEST_F(Services, EachSoundHasItsOwnIdAndAMissingOneHasNone) {
    writeFile("pop.mp3", "pop");
    const AudioId first = audio().playEffect("pop.mp3", true, 7);
    const AudioId second = audio().playEffect("pop.mp3");
    audio().stop(first);
    audio().setVolume(second, -1);
    EXPECT_EQ(audio().playEffect("absent.mp3"), kNoAudio);

    const auto& sounds = platform.audio.getSounds();
    // The missing sound never reaches the platform, so only two are recorded.
    ASSERT_EQ(sounds.size(), 2);
    EXPECT_GT(first, 0);
    EXPECT_TRUE(sounds[0].stopped);
    EXPECT_FALSE(sounds[1].stopped);
    // Volumes are clamped to the range 0 to 1: 7 becomes 1 and -1 becomes 0.
    EXPECT_EQ(sounds[0].volume, 1);
    EXPECT_EQ(sounds[1].volume, 0);
    EXPECT_THAT(missingThings(), ElementsAre("sound absent.mp3"));
}

TEST_F(Services, RepliesComeInOrderInTheNextFrameAndOnlyFromWebAddresses) {
    std::vector<std::string> replies;
    for (const char* url : {"HTTPS://example.test/a", "file:///etc/passwd", "http://example.test/b"}) {
        // Each address gets a reply holding its own last letter, even the file one, so "failed"
        // shows that the address was refused and not that a reply was lacking. The scheme is
        // matched whatever its case.
        platform.http.setReply(url, {static_cast<std::uint8_t>(std::string(url).back())});
        http().send({.url = url}, [&](const HttpResponse& response) {
            replies.push_back(response.succeeded() ? std::string(response.body.begin(), response.body.end())
                                                   : "failed");
        });
    }
    EXPECT_THAT(replies, ElementsAre());
    step();
    EXPECT_THAT(replies, ElementsAre("a", "failed", "b"));
}

TEST_F(Services, ThePlatformsSeedDecidesTheRandomDraws) {
    const auto firstDraw = [&](std::uint32_t seed) {
        platform.clock.setSeed(seed);
        // The seed takes effect when the engine starts, so it is set before the restart.
        restart();
        return randomInt(0, 1'000'000);
    };
    const int draw = firstDraw(5);
    EXPECT_NE(firstDraw(6), draw);
    EXPECT_EQ(firstDraw(5), draw);
}

TEST_F(Services, TheApplicationHearsOnceOfTheBackgroundAndFingersAreCancelled) {
    struct Game : Application {
        bool onLaunch() override { return true; }
        void onEnterBackground() override { events.emplace_back("background"); }
        void onEnterForeground() override { events.emplace_back("foreground"); }
        std::vector<std::string> events;
    } game;
    ASSERT_TRUE(getEngine().launch(game));
    auto* listener = scene().addListener<TouchListener>();
    // Accepting the touch makes this listener the one to be told of its cancellation.
    listener->onBegan = [](const Touch&) { return true; };
    listener->onCancelled = [&](const Touch&) { game.events.emplace_back("cancelled"); };
    touch(TouchPhase::Began, {1, 1});

    // The engine is already in the foreground, so this call is not passed on, and neither is the
    // second move to the background.
    getEngine().enterForeground();
    getEngine().enterBackground();
    getEngine().enterBackground();
    getEngine().enterForeground();
    step();
    // The touch is cancelled in the next frame, after both events have reached the application.
    EXPECT_THAT(game.events, ElementsAre("background", "foreground", "cancelled"));
}

} // namespace
} // namespace engine
