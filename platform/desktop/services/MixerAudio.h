#pragma once

#include "engine/platform/AudioDevice.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {

/// Plays through SDL2_mixer. Where there is no sound device it says so once, and starts nothing.
class MixerAudio : public AudioDevice {
public:
    MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    void preloadEffect(const std::string& path) override;
    bool play(const Playback& playback) override;
    void stop(AudioId id) override;
    void setVolume(AudioId id, float volume) override;
    void setPaused(AudioId id, bool paused) override;
    void setAllPaused(bool paused) override;

private:
    static constexpr int kChannels = 32;
    struct Sounds;

    bool playEffect(const Playback& playback);
    bool playMusic(const Playback& playback);
    std::optional<int> findChannel(AudioId id) const;

    // Null without a device.
    std::unique_ptr<Sounds> sounds_;
    // What each channel, and the music stream, played last.
    std::array<AudioId, kChannels> channelIds_{};
    std::optional<AudioId> musicId_;
};

} // namespace engine
