#pragma once

#include "engine/platform/AudioDevice.h"

#include <string_view>
#include <vector>

namespace engine {

/// Makes no sound, and remembers what was played and what became of it.
class HeadlessAudio : public AudioDevice {
public:
    struct Sound : Playback {
        bool paused = false;
        bool stopped = false;
    };

    /// With recording off nothing new is remembered, so a long run does not grow.
    void setRecording(bool recording) { recording_ = recording; }

    /// In the order in which they started.
    const std::vector<Sound>& getSounds() const { return sounds_; }
    std::vector<std::string> getNames() const;
    int countPlays(std::string_view name) const;

    /// The latest music that was started, or null.
    const Sound* getMusic() const;

    /// Full paths.
    const std::vector<std::string>& getPreloaded() const { return preloaded_; }
    void clear() { sounds_.clear(); }

    void preloadEffect(const std::string& path) override { preloaded_.push_back(path); }
    bool play(const Playback& playback) override;
    void stop(AudioId id) override;
    void setVolume(AudioId id, float volume) override;
    void setPaused(AudioId id, bool paused) override;
    void setAllPaused(bool paused) override;

private:
    Sound* findPlaying(AudioId id);

    bool recording_ = true;
    std::vector<Sound> sounds_;
    std::vector<std::string> preloaded_;
};

} // namespace engine
