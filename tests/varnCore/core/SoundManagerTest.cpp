/*
 * Plays effects and music on the headless audio and reads back what it recorded: names, volumes
 * and the paused or stopped state. The switches, volumes and the cap live in the one shared
 * manager, so the order of calls within a test matters.
 */
#include "varnCore/component/core/SoundManager.h"

#include "tests/support/ByteLayout.h"
#include "tests/support/EngineTest.h"

namespace varnCore {
namespace {

using namespace ::testing;

class Sound : public support::EngineTest {
protected:
    Sound() {
        for (const char* name : {"a.mp3", "b.mp3", "sounds/one.mp3", "sounds/two.mp3"}) {
            writeFile(name, "sound");
        }
    }
    int countStarts(const std::string& path, int tries) {
        int started = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            started += sounds.playSound(path) != engine::kNoAudio ? 1 : 0;
        }
        return started;
    }
    // Needs a track to have been started, because the result is dereferenced.
    const engine::HeadlessAudio::Sound& music() const { return *platform.audio.getMusic(); }

    SoundManager& sounds = *SoundManager::getInstance();
};

TEST_F(Sound, StartsOneEffectAtMostFiveTimesAFrameOnceTheCapIsOn) {
    EXPECT_EQ(countStarts("a.mp3", 6), 6);
    sounds.perFrameCapOn = true;
    // Neither the six starts before the cap nor the three refused ones use up the allowance, as
    // five more succeed in the same frame. Each effect has its own count, and a step starts it
    // afresh.
    sounds.setSoundCanPlay(false);
    EXPECT_EQ(countStarts("a.mp3", 3), 0);
    sounds.setSoundCanPlay(true);
    EXPECT_EQ(countStarts("a.mp3", 6), 5);
    EXPECT_EQ(countStarts("b.mp3", 1), 1);
    step();
    EXPECT_EQ(countStarts("a.mp3", 6), 5);
}

TEST_F(Sound, PlaysEffectsByTheirNumberInTheTable) {
    writeFile("table.bin", support::ByteLayout().i16(2).text("one.mp3").text("two.mp3").bytes);
    sounds.initWithFile("table.bin");
    // A missing table must leave the loaded one in place and log nothing. Numbers start at 0, so 1
    // is the second name, while -1 and 2 lie outside and play nothing.
    sounds.initWithFile("absent.bin");
    for (const int number : {-1, 1, 2}) {
        sounds.playSound(number, false);
    }
    EXPECT_THAT(platform.audio.getNames(), ElementsAre("sounds/two.mp3"));
    EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(Sound, ScalesAnEffectByTheChannelAndStopsItById) {
    sounds.setSoundVolume(0.5F);
    SoundManager::setSoundStop(sounds.playSound("a.mp3", true, 0.5F));
    const auto& effect = platform.audio.getSounds().at(0);
    // Channel 0.5 times the effect's own 0.5.
    EXPECT_EQ(effect.volume, 0.25F);
    EXPECT_TRUE(effect.loops && effect.stopped);
}

TEST_F(Sound, RunsMusicSilentlyWhileItIsOff) {
    sounds.setMusicVolume(0.8F);
    sounds.setMusicCanPlay(false);
    // The track starts even though music is off, at volume 0, so that switching music on later can
    // bring it in at 0.8.
    sounds.playMusic("a.mp3");
    sounds.setMusicResume();
    EXPECT_EQ(music().volume, 0);
    sounds.setMusicCanPlay(true);
    EXPECT_EQ(music().volume, 0.8F);
    EXPECT_FALSE(music().paused);
    sounds.setMusicCanPlay(false);
    EXPECT_EQ(music().volume, 0);
    EXPECT_TRUE(music().paused);
}

TEST_F(Sound, PlaysOneTrackAtATime) {
    sounds.playMusic("a.mp3");
    sounds.setMusicPause();
    EXPECT_TRUE(music().paused);
    sounds.playMusic("b.mp3");
    // An empty name changes nothing: b plays on.
    sounds.playMusic("");
    EXPECT_TRUE(platform.audio.getSounds().at(0).stopped);
    EXPECT_FALSE(music().stopped || music().paused);
    sounds.setMusicStop();
    EXPECT_TRUE(music().stopped);
}

} // namespace
} // namespace varnCore
