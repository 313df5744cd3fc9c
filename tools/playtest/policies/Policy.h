#pragma once

#include "game/board/GameMainScene.h"
#include "tools/playtest/driver/Dice.h"

#include <optional>
#include <vector>

namespace playtest {

struct Move {
    varn::Cell cell;
    int booster = varn::booster::kNone;
};

/// A way of playing. It chooses among what the board says can be tapped, and never looks at the moves left,
/// so a seed plays the same game under any move budget.
class Policy {
public:
    using Group = std::vector<varn::Cell>;

    /// With boosters, some turns use one that is drawn at random.
    Policy(std::uint32_t seed, bool usesBoosters) : dice_(seed), usesBoosters_(usesBoosters) {}
    Policy(const Policy&) = delete;
    Policy& operator=(const Policy&) = delete;
    virtual ~Policy() = default;

    /// None when nothing can be tapped.
    std::optional<Move> chooseMove(const varn::GameMainScene& board);

    /// None when no cell takes that booster.
    std::optional<Move> chooseBoosterMove(const varn::GameMainScene& board, int number);

    /// Whether the next move waits until the last piece has landed.
    virtual bool waitsForRest() = 0;

protected:
    /// Neither list is ever empty.
    virtual varn::Cell chooseTap(const varn::GameMainScene& board, const std::vector<Group>& groups) = 0;
    virtual varn::Cell aimBooster(const varn::GameMainScene& board, const std::vector<varn::Cell>& cells) = 0;

    Dice& dice() { return dice_; }

private:
    Dice dice_;
    bool usesBoosters_;
};

} // namespace playtest
