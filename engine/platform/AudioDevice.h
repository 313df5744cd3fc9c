#pragma once

#include <string>

namespace engine {

/// Names one playing of a sound. Real ids are above zero and never used twice.
using AudioId = int;
inline constexpr AudioId kNoAudio = -1;

struct Playback {
    AudioId id = kNoAudio;

    /// What the game asked for, and the file that was found for it.
    std::string name;
    std::string path;

    /// Music is streamed, one track at a time; effects are decoded once and kept.
    bool isMusic = false;
    bool loops = false;
    float volume = 1;
};

/// What a platform makes sound with. An id that is not playing is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadEffect(const std::string& path) = 0;

    /// False when nothing was started.
    virtual bool play(const Playback& playback) = 0;
    virtual void stop(AudioId id) = 0;
    virtual void setVolume(AudioId id, float volume) = 0;
    virtual void setPaused(AudioId id, bool paused) = 0;
    virtual void setAllPaused(bool paused) = 0;
};

} // namespace engine
