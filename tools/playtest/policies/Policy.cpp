/*
 * Picks one move per turn: with boosters in use, some turns try a randomly drawn booster first,
 * and a tap is the fallback when no cell accepts it.
 */
#include "tools/playtest/policies/Policy.h"

#include "tools/playtest/driver/BoardChecks.h"

namespace playtest {

using namespace varn;

namespace {

constexpr int kTurnsPerBooster = 4;

} // namespace

std::optional<Move> Policy::chooseMove(const GameMainScene& board) {
    if (usesBoosters_ && dice_.oneIn(kTurnsPerBooster)) {
        if (const auto move = chooseBoosterMove(board, dice_.below(booster::kCount))) {
            return move;
        }
    }
    // Also reached after a failed booster attempt, so a turn is lost only when no group can be
    // tapped.
    const std::vector<Group> groups = listMoves(board);
    return groups.empty() ? std::nullopt : std::optional(Move{chooseTap(board, groups)});
}

std::optional<Move> Policy::chooseBoosterMove(const GameMainScene& board, int number) {
    std::vector<Cell> cells = board.getGrid().playableCellList;
    std::erase_if(cells, [&](Cell cell) { return !board.acceptsBooster(number, cell); });
    return cells.empty() ? std::nullopt : std::optional(Move{aimBooster(board, cells), number});
}

} // namespace playtest
