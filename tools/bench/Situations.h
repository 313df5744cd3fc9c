#pragma once

#include "engine/platform/Graphics.h"
#include "game/board/Cell.h"
#include "tools/playtest/driver/Options.h"

namespace bench {

/// Where the measured player has got to: every feature is open, and the map reaches far both ways.
inline constexpr int kReachedLevel = 400;

/// The game with its own content and that player's profile.
playtest::Options playerOptions(engine::Graphics* graphics, int reachedLevel = kReachedLevel);

/// Makes the reached level a full board of candies, a third of them red, around a red flower and a ball.
/// A tap on kFlowerCell turns every red candy into a ball and sets them off.
void installFullBoard();
inline constexpr varn::Cell kFlowerCell{4, 4};

} // namespace bench
