#pragma once

#include "engine/platform/AudioDevice.h"

#include <string>

namespace engine {

class Files;

/// Plays sound files by name: `const AudioId id = audio().playEffect("music/bomb.mp3")`.
/// Volumes run from 0 to 1. A missing file is reported once; an id that is not playing is ignored.
class Audio {
public:
    Audio(const Files& files, AudioDevice& device);

    /// Decodes an effect ahead of its first use.
    void preloadEffect(const std::string& name);

    /// Music is streamed, so this only looks the file up.
    void preloadMusic(const std::string& name);

    /// These answer kNoAudio when nothing was started. New music takes the place of the old.
    AudioId playEffect(const std::string& name, bool loop = false, float volume = 1);
    AudioId playMusic(const std::string& name, bool loop = true, float volume = 1);

    void stop(AudioId id) { device_.stop(id); }
    void setVolume(AudioId id, float volume);
    void pause(AudioId id) { device_.setPaused(id, true); }
    void resume(AudioId id) { device_.setPaused(id, false); }
    void pauseAll() { device_.setAllPaused(true); }
    void resumeAll() { device_.setAllPaused(false); }

private:
    std::string locate(const std::string& name) const;
    AudioId play(Playback playback);

    const Files& files_;
    AudioDevice& device_;
    AudioId lastId_ = 0;
};

} // namespace engine
