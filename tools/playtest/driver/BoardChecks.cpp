/*
 * Reads a board to list its pieces and its possible moves, and to find the first thing out of
 * order. findDisorder takes the pieces from listPieces, tests each with findFlaw and then for a
 * shared cell, and last goes through three lists that listPieces leaves out. The pointers handed
 * out are the board's own, so they are good only as long as its pieces live.
 */
#include "tools/playtest/driver/BoardChecks.h"

#include "engine/base/Log.h"

#include <glm/geometric.hpp>

#include <map>

namespace playtest {

using namespace varn;
using engine::Vec2;

namespace {

// The farthest that a piece may rest from the centre of its cell and still count as standing on
// it.
constexpr float kTolerance = 0.1F;

std::string describe(const ContainerObject& piece, const char* flaw) {
    const auto [x, y] = piece.getCoord();
    return engine::formatText("%d at %d,%d %s", piece.getObjectType(), x, y, flaw);
}

bool isLayer(const ContainerObject& piece) {
    return infoOf(piece.getObjectType()).pieceClass == PieceClass::Append;
}

/// On the board node. The other cells of a big box are its children.
Vec2 findRestingPlace(const GameMainScene& board, const ContainerObject& piece) {
    if (piece.isMoving()) {
        return piece.getMoveToPos();
    }
    const engine::Node* parent = piece.getParent();
    // A child's position is relative to its parent: at 40,0 in a box at 100,200 it rests at
    // 140,200. One level of nesting is allowed for.
    return piece.getPosition() + (parent != board.getBoardNode() ? parent->getPosition() : Vec2{0, 0});
}

/// Null when nothing is wrong.
const char* findFlaw(const GameMainScene& board, const ContainerObject& piece) {
    const Cell cell = piece.getCoord();
    // Has to come first, since findRestingPlace reads the parent of a piece at rest, and a
    // detached piece may have none.
    if (!piece.isDescendantOf(board.getBoardNode())) {
        return "is listed, but has left the board";
    }
    if (!contains(board.getGrid().playableCellList, cell)) {
        return "is not on a playable cell";
    }
    if (glm::distance(findRestingPlace(board, piece), board.cellCentre(cell)) > kTolerance) {
        return "does not stand on its cell";
    }
    if (!piece.isMoving() && !piece.isVisible()) {
        return "is hidden";
    }
    // A piece must be webbed exactly when webList has a web on its cell. Layers are not asked.
    if (!isLayer(piece) && board.isWebbed(piece) != (pieceAt(board.getObjects().webList, cell) != nullptr)) {
        return "and its web are out of step";
    }
    return nullptr;
}

template <class... Lists>
std::vector<const ContainerObject*> join(const Lists&... lists) {
    std::vector<const ContainerObject*> pieces;
    pieces.reserve((lists.size() + ...));
    (append(pieces, lists), ...);
    return pieces;
}

} // namespace

std::vector<const ContainerObject*> listPieces(const GameMainScene& board) {
    const auto& lists = board.getObjects();
    return join(lists.candyList, lists.propList, lists.moveBarrierList, lists.fixedBarrierList,
                lists.webbedMoveBarrierList, lists.webbedFixedBarrierList, lists.bubbleList, lists.webList);
}

std::vector<std::vector<Cell>> listMoves(const GameMainScene& board) {
    std::vector<std::vector<Cell>> moves;
    CellGrid<bool> listed;
    for (const Cell cell : board.getGrid().playableCellList) {
        if (listed.get(cell)) {
            continue;
        }
        if (std::vector<Cell> group = board.findTapGroup(cell); !group.empty()) {
            for (const Cell member : group) {
                // Marks the whole group, so that its other cells do not list it again: five joined
                // cells give one move, not five.
                listed.set(member, true);
            }
            moves.push_back(std::move(group));
        }
    }
    return moves;
}

bool isAtRest(const GameMainScene& board) {
    return std::ranges::none_of(listPieces(board), &ContainerObject::isMoving);
}

std::optional<std::string> findDisorder(const GameMainScene& board) {
    constexpr int kAnyPiece = 0;
    std::map<int, CellGrid<bool>> takenBy;
    for (const ContainerObject* piece : listPieces(board)) {
        if (const char* flaw = findFlaw(board, *piece)) {
            return describe(*piece, flaw);
        }
        // All pieces that are not layers share one grid, so any two of them on a cell clash. A
        // layer clashes only with another of its own type, and may lie on a cell together with a
        // piece or a different layer.
        CellGrid<bool>& taken = takenBy[isLayer(*piece) ? piece->getObjectType() : kAnyPiece];
        if (taken.get(piece->getCoord())) {
            return describe(*piece, "shares its cell");
        }
        taken.set(piece->getCoord(), true);
    }
    const auto& lists = board.getObjects();
    // For these lists only the link to the board is checked, not the cell or the position.
    for (const ContainerObject* piece : join(lists.webbedList, lists.countDownList, lists.allObjectList)) {
        if (!piece->isDescendantOf(board.getBoardNode())) {
            return describe(*piece, "is listed, but has left the board");
        }
    }
    return std::nullopt;
}

} // namespace playtest
