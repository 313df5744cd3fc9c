#pragma once

#include "engine/platform/AudioDevice.h"
#include "varnCore/component/core/SingletonT.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varnCore {

/// Plays all audio: one music track at a time and any number of effects, each kind with its own switch
/// and volume. Animations name their effects by number, through the editor's sound table.
class SoundManager : public SingletonT<SoundManager> {
public:
    /// Reads the sound table.
    void initWithFile(const std::string& path);

    static void preloadSound(const std::string& path);
    static void preloadMusic(const std::string& path);

    /// These answer the id of the new effect, or engine::kNoAudio when none was started.
    int playSound(const std::string& path, bool loop = false, float volume = 1);
    int playSound(int index, bool loop = false);
    static void setSoundStop(int audioId);

    /// While music is off the track runs silently, and is heard once music is switched on.
    void playMusic(const std::string& path, bool loop = true, float volume = 1);
    void setMusicStop();

    /// These do nothing while music is off.
    void setMusicPause() const;
    void setMusicResume() const;

    bool isMusicCanPlay() const { return musicCanPlay_; }
    void setMusicCanPlay(bool on);
    void setSoundCanPlay(bool on) { soundCanPlay_ = on; }

    /// A channel that is switched off ignores a new volume.
    void setMusicVolume(float volume);
    void setSoundVolume(float volume);

    static void pauseAll();
    static void resumeAll();

    /// While set, one effect starts at most five times in a frame.
    bool perFrameCapOn = false;

private:
    static constexpr float kFirstVolume = 0.3F;
    static constexpr int kMaxPlaysPerFrame = 5;

    bool admit(const std::string& path);

    std::vector<std::string> soundList_;
    bool soundCanPlay_ = true;
    bool musicCanPlay_ = true;
    float musicVolume_ = kFirstVolume;
    float soundVolume_ = kFirstVolume;
    int musicAudioId_ = engine::kNoAudio;
    std::map<std::string, int> playCountThisFrame_;
    std::uint64_t countedFrame_ = 0;
};

} // namespace varnCore
