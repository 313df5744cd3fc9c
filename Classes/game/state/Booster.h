#pragma once

/// Boosters go by number, in the gift bags, the level's two slots and the hint screen.
namespace varn::booster {

inline constexpr int kNone = -1;
inline constexpr int kShovel = 0;
inline constexpr int kRowSweep = 1;
inline constexpr int kColumnSweep = 2;
inline constexpr int kBomb = 3;
inline constexpr int kWind = 4;
inline constexpr int kShuffle = 5;
inline constexpr int kFiveMoves = 6;
inline constexpr int kColourClear = 7;
inline constexpr int kCount = 8;

/// What a gift holds. The bomb is rarer than the others, and the wind rarer still.
int draw();

/// The actions of the animation "mainUI" that show an empty slot, a booster in its slot, and its large
/// picture.
inline constexpr int kEmptySlotAction = 41;

constexpr int iconAction(int number) {
    return (number <= kWind ? 44 : 78) + 2 * number;
}

constexpr int pictureAction(int number) {
    return iconAction(number) + 1;
}

} // namespace varn::booster
