/*
 * Plays a level turn by turn and judges it. enter() or awaitOpening() brings the board to its
 * first move; playOut() then repeats playTurn(), where a move goes through tapCell() or
 * useBooster() and settle() waits for its end. A turn that has started is recorded in turn_ with
 * the moves left before it, and settle() takes that record out to check the cost.
 */
#include "tools/playtest/driver/Referee.h"

#include "engine/base/Log.h"
#include "game/screens/FormGameStageUI.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "tools/playtest/driver/BoardChecks.h"
#include "tools/playtest/policies/Policy.h"

namespace playtest {

using namespace varn;

namespace {

constexpr const char* kCountDownSlotButton = "bt2";
constexpr const char* kEntrySlotButton = "bt3";

bool isLeft() {
    return GameMainScene::mainScene == nullptr;
}

// Needs a running level: where the scene may be gone, isLeft() has to be asked first.
const GameMainScene& board() {
    return *GameMainScene::mainScene;
}

bool isWon() {
    return std::ranges::all_of(board().getGoalCounts(), [](int count) { return count <= 0; });
}

Verdict broken(std::string why) {
    return {Result::Broken, std::move(why)};
}

} // namespace

// The names stand in the order of the Result enumerators, which index them, so both must change
// together.
std::string Verdict::getName() const {
    constexpr const char* kNames[] = {"won", "lost", "refused", "stuck", "broken"};
    return kNames[static_cast<int>(result)];
}

std::optional<Verdict> Referee::enter(int level, std::uint32_t seed) {
    // A turn left over from an earlier level would otherwise be charged against the new board's
    // moves.
    turn_.reset();
    Game::reseed(seed);
    runData().setLevelNum(level);
    if (!enterState(GameState::Level)) {
        return Verdict{Result::Refused};
    }
    game_.step();
    return awaitOpening();
}

std::optional<Verdict> Referee::awaitOpening() {
    const int deadline = game_.getFrame() + Game::kPatience;
    while (!board().takesTaps()) {
        if (game_.getFrame() > deadline) {
            return Verdict{Result::Stuck, "the level did not open"};
        }
        // A press takes frames of its own. Without the button a frame has to be run here, or the
        // deadline would never come.
        if (!game_.press("teach 3", "bt1")) {
            game_.step();
        }
    }
    return settle();
}

// Turns

void Referee::useBooster(int booster, Cell cell) {
    GameMainScene::mainScene->enterItemIndex = booster;
    game_.press("stage", kEntrySlotButton);
    if (gameManager().getFlag(flag::kIsBuyItem)) {
        tapCell(cell);
    }
}

void Referee::tapCell(Cell cell) {
    // These are read before the tap, because it may change them all.
    const bool tookTaps = board().takesTaps();
    const int moves = board().getMovesLeft();
    const bool isBoosted = gameManager().getFlag(flag::kIsBuyItem);
    const int booster = isBoosted ? FormGameStageUI::getChosenBooster() : booster::kNone;
    game_.tap(board().screenPointOf(cell));
    // Only a board that took taps before and takes none now has started a turn. Otherwise turn_
    // stays as it was, and playTurn() can tell that the move did nothing.
    if (tookTaps && !board().takesTaps()) {
        turn_ = Turn{moves, booster};
        ++(isBoosted ? boosters_ : taps_);
    }
}

std::optional<Verdict> Referee::settle() {
    // isLeft() comes first, since the other conditions read the board through mainScene.
    if (!game_.stepUntil([] { return isLeft() || board().takesTaps() || !board().isPlaying(); })) {
        return Verdict{Result::Stuck, "the turn did not end"};
    }
    if (isLeft()) {
        return Verdict{Result::Lost, "the level was left"};
    }
    // Both checks run before either result is looked at, so turn_ is emptied even when the board
    // is in disorder. They precede the test for the end, so the last turn is checked as well.
    for (const auto& fault : {findWrongCost(), findDisorder(board())}) {
        if (fault) {
            return broken(*fault);
        }
    }
    if (!board().isPlaying()) {
        return Verdict{isWon() ? Result::Won : Result::Lost};
    }
    if (board().offersMove()) {
        return std::nullopt;
    }
    // Having no move loses the level only if shuffling could not help. If it could, the game ought
    // to have shuffled, and the verdict is Broken.
    return board().canShuffleIntoMove() ? broken("no move is offered, though a shuffle would give one")
                                        : Verdict{Result::Lost, "no arrangement of the candies gives a move"};
}

std::optional<std::string> Referee::findWrongCost() {
    const std::optional<Turn> turn = std::exchange(turn_, std::nullopt);
    if (!turn) {
        return std::nullopt;
    }
    // From 20 moves to 19 the cost is 1, as a tap requires. From 20 to 25 it is -5, which is right
    // only for kFiveMoves; other boosters must cost 0.
    const int cost = turn->movesBefore - board().getMovesLeft();
    if (turn->booster == booster::kNone) {
        return cost == 1 ? std::nullopt : std::optional(engine::formatText("a tap cost %d moves", cost));
    }
    const bool isRight = turn->booster == booster::kFiveMoves ? cost < 0 : cost == 0;
    return isRight ? std::nullopt
                   : std::optional(engine::formatText("booster %d cost %d moves", turn->booster, cost));
}

std::optional<Verdict> Referee::awaitRest() {
    if (!game_.stepUntil([] { return isAtRest(board()); })) {
        return Verdict{Result::Stuck, "the pieces did not come to rest"};
    }
    const auto disorder = findDisorder(board());
    return disorder ? std::optional(broken(*disorder)) : std::nullopt;
}

// Whole games

Verdict Referee::playOut(Policy& policy) {
    std::optional<Verdict> verdict;
    while (!verdict) {
        verdict = playTurn(policy);
    }
    return verdict->isFault() ? *verdict : awaitRest().value_or(*verdict);
}

std::optional<Verdict> Referee::playTurn(Policy& policy) {
    if (auto fault = policy.waitsForRest() ? awaitRest() : std::nullopt) {
        return fault;
    }
    const std::optional<Move> gift = armGift(policy);
    const std::optional<Move> move = gift ? gift : policy.chooseMove(board());
    // settle() let the game go on only because the board offers a move, so finding none is a
    // contradiction and not a loss.
    if (!move) {
        return broken("the board offers a move, but no cell has one");
    }
    // armGift() has already pressed the slot of a gift, so only the cell is left to tap.
    // useBooster() would overwrite the entry slot and press it again.
    if (gift || move->booster == booster::kNone) {
        tapCell(move->cell);
    } else {
        useBooster(move->booster, move->cell);
    }
    if (!turn_ || turn_->booster != move->booster) {
        return broken(engine::formatText("%s at %d,%d did nothing",
                                         move->booster == booster::kNone ? "a tap" : "a booster",
                                         move->cell.x, move->cell.y));
    }
    return settle();
}

/// Presses a slot that holds a booster, and gives the move to make with it.
std::optional<Move> Referee::armGift(Policy& policy) {
    // Pressed before countDownItemIndex is read below, so that a booster it yields can be used in
    // the same turn.
    if (board().countDownBoxReady) {
        game_.press("stage", kCountDownSlotButton);
    }
    // The entry slot goes first. A slot is pressed only once the policy has a move for its
    // booster, so none is armed without a target.
    for (const auto& [number, button] : {std::pair(board().enterItemIndex, kEntrySlotButton),
                                         std::pair(board().countDownItemIndex, kCountDownSlotButton)}) {
        if (const auto move =
                number != booster::kNone ? policy.chooseBoosterMove(board(), number) : std::nullopt) {
            game_.press("stage", button);
            return move;
        }
    }
    return std::nullopt;
}

} // namespace playtest
