/*
 * Turns sound names into paths and hands them to the audio device. Effects and music differ in how
 * they fill a Playback, then meet in play(), which adds the id, the path and a clamped volume.
 */
#include "engine/services/Audio.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {

float clampVolume(float volume) {
    // Written so that NaN, which fails the comparison, gives 0.
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

} // namespace

Audio::Audio(const Files& files, AudioDevice& device) : files_(files), device_(device) {}

void Audio::preloadEffect(const std::string& name) {
    if (const std::string path = locate(name); !path.empty()) {
        device_.preloadEffect(path);
    }
}

void Audio::preloadMusic(const std::string& name) {
    // The path is dropped; the lookup still reports a missing file ahead of playing.
    locate(name);
}

AudioId Audio::playEffect(const std::string& name, bool loop, float volume) {
    return play({.name = name, .loops = loop, .volume = volume});
}

AudioId Audio::playMusic(const std::string& name, bool loop, float volume) {
    return play({.name = name, .isMusic = true, .loops = loop, .volume = volume});
}

void Audio::setVolume(AudioId id, float volume) {
    device_.setVolume(id, clampVolume(volume));
}

std::string Audio::locate(const std::string& name) const {
    std::string path = files_.find(name);
    if (path.empty()) {
        reportMissing("sound", name);
    }
    return path;
}

AudioId Audio::play(Playback playback) {
    // A failed start uses up its number too, so ids may have gaps.
    playback.id = ++lastId_;
    playback.path = locate(playback.name);
    playback.volume = clampVolume(playback.volume);
    return !playback.path.empty() && device_.play(playback) ? playback.id : kNoAudio;
}

} // namespace engine
