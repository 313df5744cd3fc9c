/*
 * Draws a random booster by weight: the listed shares add up to 94, so rolls from 95 to 100 fall
 * through to the wind.
 */
#include "game/state/Booster.h"

#include "engine/base/Random.h"

namespace varn::booster {

int draw() {
    struct Share {
        int number;
        int percent;
    };
    constexpr Share kShares[] = {{kShovel, 14},    {kRowSweep, 14},    {kColumnSweep, 14}, {kShuffle, 14},
                                 {kFiveMoves, 14}, {kColourClear, 14}, {kBomb, 10}};
    int roll = engine::randomInt(1, 100);
    for (const Share& share : kShares) {
        // A roll of 30 becomes 16, 2, then -12, which picks kColumnSweep.
        roll -= share.percent;
        if (roll <= 0) {
            return share.number;
        }
    }
    return kWind;
}

} // namespace varn::booster
