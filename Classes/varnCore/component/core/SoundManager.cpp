/*
 * Starts effects and a single music track on the engine's audio service. Effects pass the switch,
 * the path test and the per-frame cap before they start. Music is tracked by the id of its current
 * playback, which stopping, pausing and volume changes all use.
 */
#include "varnCore/component/core/SoundManager.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "varnCore/component/core/InputStream.h"
#include "varnCore/component/core/Tables.h"

namespace varnCore {

using engine::audio;

void SoundManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    if (stream.invalid()) {
        return;
    }
    // Each name takes at least the two bytes of its length, which bounds the count.
    soundList_.assign(stream.ReadCount(2), {});
    for (std::string& sound : soundList_) {
        const std::string name = stream.ReadStringUTF8();
        // Once the file is abandoned the remaining entries stay empty. A bare prefix would look
        // like a playable path, while an empty one is refused by playSound().
        if (!stream.isAbandoned()) {
            sound = "sounds/" + name;
        }
    }
}

void SoundManager::preloadSound(const std::string& path) {
    if (!path.empty()) {
        audio().preloadEffect(path);
    }
}

void SoundManager::preloadMusic(const std::string& path) {
    if (!path.empty()) {
        audio().preloadMusic(path);
    }
}

int SoundManager::playSound(const std::string& path, bool loop, float volume) {
    // admit() counts the request, so it comes last: effects that are switched off use up none of
    // the cap.
    if (!soundCanPlay_ || path.empty() || !admit(path)) {
        return engine::kNoAudio;
    }
    return audio().playEffect(path, loop, soundVolume_ * volume);
}

int SoundManager::playSound(int index, bool loop) {
    return playSound(itemOrEmpty(soundList_, index), loop);
}

bool SoundManager::admit(const std::string& path) {
    if (!perFrameCapOn) {
        return true;
    }
    const std::uint64_t frame = engine::director().getFrameCount();
    // The first capped request of a new frame clears the previous frame's counts.
    if (std::exchange(countedFrame_, frame) != frame) {
        playCountThisFrame_.clear();
    }
    return ++playCountThisFrame_[path] <= kMaxPlaysPerFrame;
}

void SoundManager::setSoundStop(int audioId) {
    audio().stop(audioId);
}

void SoundManager::playMusic(const std::string& path, bool loop, float volume) {
    if (!path.empty()) {
        // The old track is stopped while its id is still known, since the next line overwrites it.
        setMusicStop();
        musicAudioId_ = audio().playMusic(path, loop, musicCanPlay_ ? musicVolume_ * volume : 0);
    }
}

void SoundManager::setMusicStop() {
    // The id is dropped together with the track, so later calls do not address a stopped playback.
    audio().stop(std::exchange(musicAudioId_, engine::kNoAudio));
}

void SoundManager::setMusicPause() const {
    if (musicCanPlay_) {
        audio().setVolume(musicAudioId_, 0);
        audio().pause(musicAudioId_);
    }
}

void SoundManager::setMusicResume() const {
    if (musicCanPlay_) {
        audio().setVolume(musicAudioId_, musicVolume_);
        audio().resume(musicAudioId_);
    }
}

void SoundManager::setMusicCanPlay(bool on) {
    // Without this return, switching on music that is already on would pause and resume it.
    if (on == musicCanPlay_) {
        return;
    }
    // Each of the two acts only while music is on: the first when switching off, the second when switching
    // on.
    setMusicPause();
    musicCanPlay_ = on;
    setMusicResume();
}

void SoundManager::setMusicVolume(float volume) {
    if (musicCanPlay_) {
        musicVolume_ = volume;
        audio().setVolume(musicAudioId_, volume);
    }
}

void SoundManager::setSoundVolume(float volume) {
    if (soundCanPlay_) {
        // Only effects started later use the new volume.
        soundVolume_ = volume;
    }
}

void SoundManager::pauseAll() {
    audio().pauseAll();
}

void SoundManager::resumeAll() {
    audio().resumeAll();
}

} // namespace varnCore
