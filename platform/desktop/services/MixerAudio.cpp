/*
 * Plays effects on a fixed set of mixer channels and music on the mixer's single music stream.
 * play() loads a file through a cache, or finds it there, and records the caller's id for the
 * channel or the music stream. The later calls look that id up to find what to act on. Without a
 * device nothing is ever recorded, so those calls find nothing and do not reach the mixer.
 */
#include "platform/desktop/services/MixerAudio.h"

#include "engine/base/Log.h"
#include "platform/desktop/services/Handle.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
// 23 ms: a pop comes with its tap, and a busy frame does not starve the mixer.
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Opens each file once; one that failed is kept as null.
template <class T, auto kLoad, auto kFree>
class SoundCache {
public:
    T* get(const std::string& path) {
        // The entry is made before loading, so a file that fails leaves a null behind and is
        // neither tried nor logged again.
        const auto [entry, isNew] = sounds_.try_emplace(path);
        if (isNew) {
            entry->second.reset(kLoad(path.c_str()));
            if (entry->second == nullptr) {
                logLine("The sound %s cannot be played: %s", path.c_str(), Mix_GetError());
            }
        }
        return entry->second.get();
    }

private:
    std::unordered_map<std::string, Handle<T, kFree>> sounds_;
};

} // namespace

struct MixerAudio::Sounds {
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks;
};

MixerAudio::MixerAudio() {
    // Where there is no sound card, ALSA would print a line for every step of its search.
    snd_lib_error_set_handler(ignoreAlsaError);
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logLine("Playing without sound: %s", Mix_GetError());
        return;
    }
    // This must match the size of channelIds_, which is indexed by the mixer's channel number.
    Mix_AllocateChannels(kChannels);
    sounds_ = std::make_unique<Sounds>();
}

MixerAudio::~MixerAudio() {
    if (sounds_ != nullptr) {
        // The chunks and tracks have to be freed while the mixer is still open.
        sounds_.reset();
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::preloadEffect(const std::string& path) {
    if (sounds_ != nullptr) {
        sounds_->effects.get(path);
    }
}

bool MixerAudio::play(const Playback& playback) {
    return sounds_ != nullptr && (playback.isMusic ? playMusic(playback) : playEffect(playback));
}

void MixerAudio::stop(AudioId id) {
    // musicId_ is empty until the first track, and an empty optional equals no id.
    if (id == musicId_) {
        Mix_HaltMusic();
    } else if (const auto channel = findChannel(id)) {
        Mix_HaltChannel(*channel);
    }
}

void MixerAudio::setVolume(AudioId id, float volume) {
    if (id == musicId_) {
        Mix_VolumeMusic(toMixerVolume(volume));
    } else if (const auto channel = findChannel(id)) {
        Mix_Volume(*channel, toMixerVolume(volume));
    }
}

void MixerAudio::setPaused(AudioId id, bool paused) {
    if (id == musicId_) {
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    } else if (const auto channel = findChannel(id)) {
        (paused ? Mix_Pause : Mix_Resume)(*channel);
    }
}

void MixerAudio::setAllPaused(bool paused) {
    if (sounds_ != nullptr) {
        (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
        (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
    }
}

bool MixerAudio::playEffect(const Playback& playback) {
    Mix_Chunk* effect = sounds_->effects.get(playback.path);
    // Gives a free channel, or -1 when all 32 are busy. A new effect is then refused, and none
    // that is playing is cut off.
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (effect == nullptr || channel < 0) {
        return false;
    }
    // Overwriting the id also retires the effect that used this channel before: its id is no
    // longer found, so a late stop() cannot silence the new one.
    channelIds_[channel] = playback.id;
    Mix_Volume(channel, toMixerVolume(playback.volume));
    // The count is of repeats after the first time, so 0 plays once. For music below, 1 plays
    // once.
    return Mix_PlayChannel(channel, effect, playback.loops ? kForever : 0) == channel;
}

bool MixerAudio::playMusic(const Playback& playback) {
    // The old track stops even if the new one then fails to load.
    Mix_HaltMusic();
    musicId_ = playback.id;
    Mix_Music* track = sounds_->tracks.get(playback.path);
    Mix_VolumeMusic(toMixerVolume(playback.volume));
    return track != nullptr && Mix_PlayMusic(track, playback.loops ? kForever : 1) == 0;
}

std::optional<int> MixerAudio::findChannel(AudioId id) const {
    const auto* const found = std::find(channelIds_.begin(), channelIds_.end(), id);
    // Channels that have not been used hold 0, so an id of 0 would match one of them.
    if (id <= 0 || found == channelIds_.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - channelIds_.begin());
}

} // namespace engine
