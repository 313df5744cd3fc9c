#pragma once

#include <string_view>

namespace varn {

enum class Music { Map, Level };

/// Plays "music/<name>.mp3" once: `playEffect("bomb")`.
void playEffect(std::string_view name);

/// Plays it until stopEffect() is given the result.
int loopEffect(std::string_view name);
void stopEffect(int audioId);

/// Loops the track in place of the one playing.
void playMusic(Music music);

/// The player's two switches. Setting one stores it and applies it.
bool isMusicOn();
bool isSoundOn();
void setMusicOn(bool on);
void setSoundOn(bool on);

/// Applies the stored switches and the game's volumes, and preloads every sound.
void initSounds();

} // namespace varn
