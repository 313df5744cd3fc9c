/*
 * Plays sounds through the real mixer and reads back what it would have sent to a device. Each
 * sound is a constant level, so the mix is a simple sum that can be checked as one number. Tests
 * write the sounds, change playback by id and then wait for the expected level to appear at the
 * end of the output file. The SDL environment has to be set before a MixerAudio is made.
 */
#include "engine/base/Files.h"
#include "platform/desktop/services/MixerAudio.h"
#include "tests/support/EngineTest.h"

#include <cstring>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The mixer writes into a file in place of a device, and each sound is one steady sample value.
class Mixer : public support::EngineTest {
protected:
    // `output` already has its value here, since members are initialised before the constructor's
    // body.
    Mixer() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    // Builds a WAV file by hand: a 44-byte header and one second of 16-bit stereo, which is 44,100
    // * 4 = 176,400 bytes.
    std::string writeSteadySound(const std::string& name, std::int16_t level) const {
        constexpr int kRate = 44'100;
        constexpr int kDataSize = kRate * 4;
        std::string wave;
        const auto put = [&](int value, int size) {
            for (int byte = 0; byte < size; ++byte) {
                // Lowest byte first, as WAV requires: 16 in four bytes becomes 16, 0, 0, 0.
                wave += static_cast<char>(value >> (8 * byte));
            }
        };
        wave += "RIFF";
        put(36 + kDataSize, 4);
        wave += "WAVEfmt ";
        // In order: size of the format block, PCM, two channels, sample rate, bytes per second,
        // bytes per stereo frame, bits per sample.
        for (const auto& [value, size] :
             {std::pair{16, 4}, {1, 2}, {2, 2}, {kRate, 4}, {kRate * 4, 4}, {4, 2}, {16, 2}}) {
            put(value, size);
        }
        wave += "data";
        put(kDataSize, 4);
        for (int sample = 0; sample < kDataSize / 2; ++sample) {
            put(level, 2);
        }
        return folder.write(name, wave);
    }

    // Looks at the last sample in the file for up to about ten seconds, because the mixer writes
    // on its own time. A missing or too short file counts as -1, a level that no test waits for.
    bool comesToPlay(std::int16_t level) const {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const Bytes samples = files().readBytes(output).value_or(Bytes());
            std::int16_t latest = -1;
            if (samples.size() >= sizeof latest) {
                std::memcpy(&latest, &samples[samples.size() - sizeof latest], sizeof latest);
            }
            if (latest == level) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    std::string output = folder.pathOf("mixed.raw");
};

TEST_F(Mixer, MusicAndEffectsAreMixedAndControlledByTheirIds) {
    MixerAudio mixer;
    const std::string music = writeSteadySound("music.wav", 8000);
    ASSERT_TRUE(mixer.play({.id = 1, .path = music, .isMusic = true, .loops = true, .volume = 0.5F}));
    ASSERT_TRUE(mixer.play({.id = 2, .path = writeSteadySound("effect.wav", 400), .loops = true}));
    // 8000 at half volume plus 400 gives 4400.
    EXPECT_TRUE(comesToPlay(4400));

    // No sound has the id 0, so this must change nothing. With the effect halved the sum is 4000 +
    // 200 = 4200.
    mixer.stop(0);
    mixer.setVolume(2, 0.5F);
    EXPECT_TRUE(comesToPlay(4200));
    mixer.setAllPaused(true);
    EXPECT_TRUE(comesToPlay(0));
    mixer.setAllPaused(false);
    mixer.setPaused(1, true);
    EXPECT_TRUE(comesToPlay(200));

    // A new track plays though the old one was paused, and the old id no longer reaches it.
    ASSERT_TRUE(mixer.play({.id = 3, .path = music, .isMusic = true, .loops = true}));
    mixer.stop(1);
    mixer.stop(2);
    // The new track has full volume, so 8000 shows that neither the old volume nor the old pause
    // was carried over.
    EXPECT_TRUE(comesToPlay(8000));
}

TEST_F(Mixer, ADamagedSoundIsLoggedOnce) {
    MixerAudio mixer;
    const std::string path = folder.write("noise.mp3", "not a sound at all");
    // Preloading and playing both meet the same bad file, and still one line is expected.
    mixer.preloadEffect(path);
    EXPECT_FALSE(mixer.play({.id = 1, .path = path}));
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("noise.mp3")));
}

TEST_F(Mixer, WithoutADeviceItSaysSoInOneLineAndStaysSilent) {
    // A driver with a device name that does not exist makes opening fail, whatever the machine
    // has.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "absent", 1);
    ::testing::internal::CaptureStderr();
    MixerAudio mixer;
    // The capture spans just the constructor, so it shows that the audio libraries print nothing
    // of their own.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(mixer.play({.id = 1, .path = writeSteadySound("music.wav", 1), .isMusic = true}));
    mixer.setAllPaused(true);
    mixer.stop(1);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("without sound")));
}

} // namespace
} // namespace engine
