#pragma once

#include "game/board/Cell.h"
#include "game/state/Booster.h"
#include "tools/playtest/driver/Game.h"

#include <optional>
#include <string>

namespace playtest {

class Policy;
struct Move;

enum class Result { Won, Lost, Refused, Stuck, Broken };

/// How a game ended.
struct Verdict {
    Result result = Result::Won;
    std::string why;

    bool isFault() const { return result == Result::Stuck || result == Result::Broken; }
    std::string getName() const;
};

/// Makes the moves of one level and checks each turn. What answers an optional verdict answers none while
/// the game goes on.
///
///     Referee referee(game);
///     if (!referee.enter(12, seed)) { verdict = referee.playOut(policy); }
class Referee {
public:
    explicit Referee(Game& game) : game_(game) {}

    /// Goes straight into the level, from whichever scene, and waits until it can be played.
    std::optional<Verdict> enter(int level, std::uint32_t seed);

    /// The same wait for a level that is opening, which closes its introduction.
    std::optional<Verdict> awaitOpening();

    /// Starts a turn, if the tap does anything.
    void tapCell(varn::Cell cell);

    /// Puts the booster in the entry slot, and uses it from there, if the cell takes it.
    void useBooster(int booster, varn::Cell cell);

    /// Waits for the end of the running turn, and checks what it has left.
    std::optional<Verdict> settle();

    /// Plays until the level is decided. Gifts are opened, and their boosters used, as soon as they are
    /// there.
    Verdict playOut(Policy& policy);

    /// How many turns were started by a tap, and how many by a booster.
    int getTaps() const { return taps_; }
    int getBoosters() const { return boosters_; }

private:
    struct Turn {
        int movesBefore = 0;
        int booster = varn::booster::kNone;
    };

    std::optional<Verdict> playTurn(Policy& policy);
    std::optional<Move> armGift(Policy& policy);
    std::optional<Verdict> awaitRest();
    std::optional<std::string> findWrongCost();

    Game& game_;
    std::optional<Turn> turn_;
    int taps_ = 0;
    int boosters_ = 0;
};

} // namespace playtest
