/*
 * Maps effect names and music tracks to files under music/ and passes them to SoundManager. The
 * player's two switches live in the settings and are mirrored into SoundManager, by initSounds()
 * at the start and by the setters later. The play functions do not look at the switches
 * themselves, so initSounds() has to run before the first sound.
 */
#include "game/state/Sounds.h"

#include "engine/Services.h"
#include "engine/base/Settings.h"
#include "varnCore/component/core/SoundManager.h"

namespace varn {
namespace {

using varnCore::SoundManager;

// Stored as true when the channel is switched off.
constexpr std::string_view kMusicOffKey = "musicItem";
// True means off here too, so the setters and getters both negate.
constexpr std::string_view kSoundOffKey = "soundItem";

constexpr float kMusicVolume = 0.8F;
constexpr float kSoundVolume = 0.5F;

// Used for preloading only; playEffect() does not consult it. The sounds named in the object table
// of ObjectCode.cpp are all listed, and a new one there belongs here too.
constexpr std::string_view kEffects[] = {
    "victory",     "fail",         "Eraser",    "Tip",      "Item",
    "Click",       "firework",     "snow1",     "open",     "gift",
    "chezi02",     "chezi05",      "ciwei",     "ciweigun", "stone",
    "zhongzi",     "piaochong",    "getfood",   "getheart", "openstage",
    "pourfood",    "dingqiu",      "good",      "readygo",  "xiaoyouxichenggong",
    "animal",      "fruit",        "shell1",    "shell2",   "guanzi",
    "blackhole",   "qiu",          "tuoluo",    "yingbi",   "chanzi",
    "xichenqi1",   "guncaoduo",    "luocaoduo", "hecheng1", "hecheng2",
    "hechenghuan", "10xiaoguanzi", "bomb",      "bomb2",    "bottle1",
    "box",         "brick1",       "bubble1",   "missile1", "thunder",
    "wind"};

SoundManager& sounds() {
    return *SoundManager::getInstance();
}

std::string pathOf(std::string_view name) {
    return std::string("music/").append(name).append(".mp3");
}

std::string pathOf(Music music) {
    return pathOf(music == Music::Map ? "mapBgm" : "mainBgm");
}

} // namespace

void playEffect(std::string_view name) {
    sounds().playSound(pathOf(name));
}

int loopEffect(std::string_view name) {
    // The second argument makes it loop; the id returned is the only handle for stopping it.
    return sounds().playSound(pathOf(name), true);
}

void stopEffect(int audioId) {
    SoundManager::setSoundStop(audioId);
}

void playMusic(Music music) {
    sounds().playMusic(pathOf(music));
}

bool isMusicOn() {
    // A player with nothing stored reads false, which means the music is on.
    return !engine::settings().getBool(kMusicOffKey, false);
}

bool isSoundOn() {
    return !engine::settings().getBool(kSoundOffKey, false);
}

void setMusicOn(bool on) {
    engine::settings().setBool(kMusicOffKey, !on);
    sounds().setMusicCanPlay(on);
}

void setSoundOn(bool on) {
    engine::settings().setBool(kSoundOffKey, !on);
    sounds().setSoundCanPlay(on);
}

void initSounds() {
    // The stored switches are only read here, not written back.
    sounds().setMusicCanPlay(isMusicOn());
    sounds().setSoundCanPlay(isSoundOn());
    sounds().setMusicVolume(kMusicVolume);
    sounds().setSoundVolume(kSoundVolume);

    SoundManager::preloadMusic(pathOf(Music::Level));
    SoundManager::preloadMusic(pathOf(Music::Map));
    for (const std::string_view effect : kEffects) {
        SoundManager::preloadSound(pathOf(effect));
    }
}

} // namespace varn
