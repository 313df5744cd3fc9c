/*
 * Works out on a grid of cell states where the pieces rest after a gravity step. The constructor
 * does it all in a fixed order: it marks the cells, lays the lanes, packs each lane towards its
 * floor and, when gravity points down, lowers whole fruits one row at a time, packing again after
 * each drop. The new cells and move counts go straight into the pieces, so making a plan already
 * changes the board. getRefillCells() later reads the same states to find what is still empty.
 */
#include "game/board/FallPlan.h"

namespace varn {

using Grid = GameMainScene::GameRuningData;
using Objects = GameMainScene::GameObjectData;

namespace {

/// A fixed barrier or a web holds up a fruit anywhere below it in its columns.
bool isHeldUp(const PieceList<MoveBarrier>& fruit, const Objects& objects) {
    // Distance does not matter: an obstacle at column 3, row 5 holds a fruit that has a piece in
    // column 3 at row 5 or lower.
    const auto holds = [&](const auto& obstacle) {
        const Cell above = obstacle->getCoord();
        return std::ranges::any_of(fruit, [&](const auto& piece) {
            return piece->getCoord().x == above.x && piece->getCoord().y <= above.y;
        });
    };
    return std::ranges::any_of(objects.fixedBarrierList, holds) ||
           std::ranges::any_of(objects.webList, holds);
}

} // namespace

FallPlan::FallPlan(const Grid& grid, const Objects& objects, bool slideRight) {
    markCells(grid, objects);
    layLanes(grid, objects, slideRight);
    closeGaps();
    if (!slideRight) {
        dropFruits(objects);
    }
}

// Cells not marked here stay Wall. Webs come last because a candy under a web is in movableList
// too, and its cell has to end as Wall, not Taken.
void FallPlan::markCells(const Grid& grid, const Objects& objects) {
    for (const Cell cell : grid.emptyCellList) {
        states_.set(cell, State::Free);
    }
    for (const auto& piece : objects.movableList) {
        // Zero also tells move() that the piece is not in moved_ yet.
        piece->setMoveCount(0);
        pieces_.set(piece->getCoord(), piece);
        states_.set(piece->getCoord(), piece->getKind() == ObjectKind::Fruit ? State::Fruit : State::Taken);
    }
    for (const auto& web : objects.webList) {
        states_.set(web->getCoord(), State::Wall);
    }
}

// Floors and entries are parallel lists. Floor (2, 0) and entry (2, 3) with a hole at (2, 1) give
// the lane (2, 0), (2, 2), (2, 3), so neighbours in a lane need not touch on the board.
void FallPlan::layLanes(const Grid& grid, const Objects& objects, bool slideRight) {
    std::vector<Cell> passed = slideRight ? grid.rowHoleList : grid.colHoleList;
    append(passed,
           cellsOf(piecesWhere(objects.fixedBarrierList, std::mem_fn(&FixedBarrier::getIsCanPierce))));

    const std::vector<Cell>& floors = slideRight ? grid.rowRightList : grid.colBottomList;
    const std::vector<Cell>& entries = slideRight ? grid.rowLeftList : grid.colTopList;
    const Cell back = slideRight ? Cell{-1, 0} : Cell{0, 1};
    for (std::size_t i = 0; i < floors.size(); ++i) {
        Lane& lane = lanes_.emplace_back();
        for (Cell cell = floors[i]; cell.x >= entries[i].x && cell.y <= entries[i].y; cell = cell + back) {
            if (!contains(passed, cell)) {
                lane.push_back(cell);
            }
        }
    }
}

void FallPlan::closeGaps() {
    for (const Lane& lane : lanes_) {
        // The index where the next piece would rest. Free, Taken, Wall, Free, Taken becomes Taken,
        // Free, Wall, Taken, Free: the first piece moves to 0, the wall sets `rest` to 3, and the
        // last piece moves there.
        std::size_t rest = 0;
        for (std::size_t i = 0; i < lane.size(); ++i) {
            const State state = states_.get(lane[i]);
            if (state == State::Free) {
                continue;
            }
            if (state == State::Taken && rest < i) {
                states_.set(lane[i], State::Free);
                states_.set(lane[rest], State::Taken);
                move(*pieces_.get(lane[i]), lane[rest]);
            } else {
                // A wall, a fruit or a piece already at rest stays put, and the next place is the
                // one behind it.
                rest = i;
            }
            ++rest;
        }
    }
}

// One fruit's fall may make room for another's, and what lies on a fruit follows it.
void FallPlan::dropFruits(const Objects& objects) {
    for (bool anyDropped = true; anyDropped;) {
        anyDropped = false;
        for (const auto& fruit : objects.fruitGroupList) {
            // An empty group has to be skipped: canDrop() holds for it and nothing holds it up, so
            // the outer loop would never end.
            if (!fruit.empty() && canDrop(fruit) && !isHeldUp(fruit, objects)) {
                drop(fruit);
                closeGaps();
                anyDropped = true;
            }
        }
    }
}

bool FallPlan::canDrop(const PieceList<MoveBarrier>& fruit) const {
    return std::ranges::all_of(fruit, [&](const auto& piece) {
        const Cell below = piece->getCoord() + Cell{0, -1};
        // A piece may stand on another of its own fruit, since that one falls with it.
        return states_.get(below) == State::Free || pieceAt(fruit, below) != nullptr;
    });
}

void FallPlan::drop(const PieceList<MoveBarrier>& fruit) {
    // The old cells are freed before any new one is set. In a single loop, an upper piece could
    // mark the cell below it, and the lower piece would then free that cell again.
    for (const auto& piece : fruit) {
        states_.set(piece->getCoord(), State::Free);
    }
    for (const auto& piece : fruit) {
        move(*piece, piece->getCoord() + Cell{0, -1});
        states_.set(piece->getCoord(), State::Fruit);
    }
}

void FallPlan::move(ContainerObject& piece, Cell to) {
    if (piece.getMoveCount() == 0) {
        moved_.push_back(&piece);
    }
    // The steps add up over several moves in one plan, and must be measured before the coordinate
    // changes. The old entry in pieces_ may stay, because closeGaps() looks up Taken cells only.
    piece.setMoveCount(piece.getMoveCount() + piece.getCoord().stepsTo(to));
    piece.setCoord(to);
    pieces_.set(to, &piece);
}

std::vector<Cell> FallPlan::getRefillCells() const {
    std::vector<Cell> cells;
    for (const Lane& lane : lanes_) {
        // Walks in from the entry and stops at the first cell that is not free, so a gap behind a
        // wall or a fruit is left out.
        for (auto cell = lane.rbegin(); cell != lane.rend() && states_.get(*cell) == State::Free; ++cell) {
            cells.push_back(*cell);
        }
    }
    return cells;
}

} // namespace varn
