/*
 * Keeps a list of the sounds that were started and marks on them what later calls did. play()
 * appends, while stop(), setVolume() and setPaused() look a sound up by id through findPlaying()
 * and do nothing when it is unknown or stopped. Stopped sounds stay listed, so names and counts
 * include them.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace engine {

std::vector<std::string> HeadlessAudio::getNames() const {
    std::vector<std::string> names;
    names.reserve(sounds_.size());
    for (const Sound& sound : sounds_) {
        names.push_back(sound.name);
    }
    return names;
}

int HeadlessAudio::countPlays(std::string_view name) const {
    return static_cast<int>(std::count_if(sounds_.begin(), sounds_.end(),
                                          [&](const Sound& sound) { return sound.name == name; }));
}

// May return music that has already stopped. The pointer can go stale once play() appends or
// clear() empties the list.
const HeadlessAudio::Sound* HeadlessAudio::getMusic() const {
    const auto music =
        std::find_if(sounds_.rbegin(), sounds_.rend(), [](const Sound& sound) { return sound.isMusic; });
    return music != sounds_.rend() ? &*music : nullptr;
}

bool HeadlessAudio::play(const Playback& playback) {
    // Comes before the append, or getMusic() would find the new music and stop that instead.
    if (const Sound* music = playback.isMusic ? getMusic() : nullptr) {
        stop(music->id);
    }
    if (recording_) {
        sounds_.push_back({playback});
    }
    return true;
}

void HeadlessAudio::stop(AudioId id) {
    if (Sound* sound = findPlaying(id)) {
        sound->stopped = true;
    }
}

void HeadlessAudio::setVolume(AudioId id, float volume) {
    if (Sound* sound = findPlaying(id)) {
        sound->volume = volume;
    }
}

void HeadlessAudio::setPaused(AudioId id, bool paused) {
    if (Sound* sound = findPlaying(id)) {
        sound->paused = paused;
    }
}

void HeadlessAudio::setAllPaused(bool paused) {
    for (Sound& sound : sounds_) {
        sound.paused = paused && !sound.stopped;
    }
}

// The newest entry decides when an id was used twice: if it has stopped, an older one still
// playing is not found.
HeadlessAudio::Sound* HeadlessAudio::findPlaying(AudioId id) {
    const auto found =
        std::find_if(sounds_.rbegin(), sounds_.rend(), [&](const Sound& sound) { return sound.id == id; });
    return found != sounds_.rend() && !found->stopped ? &*found : nullptr;
}

} // namespace engine
