#pragma once

#include "tools/playtest/driver/Game.h"

#include <optional>

namespace playtest {

/// Knows the way into a level from every screen, and takes it by touch alone:
///
///     const bool isStuck = !Guide(game).reachNewLevel();
///
/// It follows the tutorials, takes what is offered, and quits a level that it is asked to move on from.
class Guide {
public:
    /// From one level to the next: enough for a refill and the mini-game.
    static constexpr int kLongestWay = 5 * Game::kPatience;

    explicit Guide(Game& game) : game_(game) {}

    /// Moves on until a level other than the running one takes taps. False when there is no way.
    bool reachNewLevel();

    /// Looks at the top screen, and presses what leads on if that is offered yet. It always takes some time.
    void moveOn();

    /// The level to open on the map. Without one, it is whichever is nearest to the middle of the screen.
    void setDestination(int level) { destination_ = level; }

private:
    void pressOn(const std::string& screen);
    void useMap();
    void pressLevel();
    void startLevel();
    void putBoosterBack();
    void headBall();

    Game& game_;
    std::optional<int> destination_;
    bool hasPlayedBall_ = false;
};

} // namespace playtest
