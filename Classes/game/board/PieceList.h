#pragma once

#include "engine/base/Object.h"
#include "game/board/Cell.h"
#include "game/state/ObjectCode.h"
#include "varnCore/component/core/Tools.h"

#include <algorithm>
#include <iterator>
#include <vector>

/// The board's lists of pieces and the searches they share. A list keeps its pieces alive, so one that has
/// left the board node is still safe to read.
namespace varn {

template <class T>
using PieceList = std::vector<engine::Ref<T>>;

template <class T>
bool contains(const std::vector<T>& values, const T& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

template <class T, class Piece>
bool contains(const PieceList<T>& pieces, const Piece* piece) {
    return std::ranges::any_of(pieces, [piece](const auto& listed) { return listed.get() == piece; });
}

template <class T, class Piece>
void unlist(PieceList<T>& pieces, const Piece* piece) {
    std::erase_if(pieces, [piece](const auto& listed) { return listed.get() == piece; });
}

template <class T, class More>
void append(std::vector<T>& list, const More& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// One entry at random. There must be one.
template <class T>
const T& drawFrom(const std::vector<T>& list) {
    return list[varnCore::Tools::randomBelow(static_cast<int>(list.size()))];
}

/// The same, taking it out of the list.
template <class T>
T takeAtRandom(std::vector<T>& list) {
    const auto drawn = list.begin() + varnCore::Tools::randomBelow(static_cast<int>(list.size()));
    T entry = std::move(*drawn);
    list.erase(drawn);
    return entry;
}

/// The first piece on the cell, or null.
template <class T>
T* pieceAt(const PieceList<T>& pieces, Cell cell) {
    const auto found = std::ranges::find(pieces, cell, [](const auto& piece) { return piece->getCoord(); });
    return found != pieces.end() ? found->get() : nullptr;
}

/// Moves the piece on the cell, if there is one, to the end of another list.
template <class T>
void movePieceAt(Cell cell, PieceList<T>& from, PieceList<T>& to) {
    if (T* piece = pieceAt(from, cell)) {
        to.emplace_back(piece);
        unlist(from, piece);
    }
}

template <class T>
std::vector<Cell> cellsOf(const PieceList<T>& pieces) {
    std::vector<Cell> cells(pieces.size());
    std::ranges::transform(pieces, cells.begin(), [](const auto& piece) { return piece->getCoord(); });
    return cells;
}

/// A copy, so the list may change while the result is walked. So are the two below.
template <class T, class Test>
PieceList<T> piecesWhere(const PieceList<T>& pieces, Test test) {
    PieceList<T> found;
    std::ranges::copy_if(pieces, std::back_inserter(found), [&](const auto& piece) { return test(*piece); });
    return found;
}

template <class T>
PieceList<T> piecesIn(const PieceList<T>& pieces, Area area) {
    return piecesWhere(pieces, [area](const T& piece) { return area.contains(piece.getCoord()); });
}

template <class T>
PieceList<T> piecesOfKind(const PieceList<T>& pieces, ObjectKind kind) {
    return piecesWhere(pieces, [kind](const T& piece) { return piece.getKind() == kind; });
}

/// Adds the piece to the group if it `joins`, and then, depth first, those of `among` that touch it.
/// `lookAt` hears of every cell next to a member, once for each such member.
template <class T, class Joins, class LookAt>
void growGroup(PieceList<T>& group, T* piece, const PieceList<T>& among, const Joins& joins,
               const LookAt& lookAt) {
    if (piece == nullptr || !joins(*piece) || contains(group, piece)) {
        return;
    }
    group.emplace_back(piece);
    for (const Cell cell : piece->getCoord().neighbours()) {
        lookAt(cell);
        growGroup(group, pieceAt(among, cell), among, joins, lookAt);
    }
}

template <class T, class Joins>
void growGroup(PieceList<T>& group, T* piece, const PieceList<T>& among, const Joins& joins) {
    growGroup(group, piece, among, joins, [](Cell) {});
}

} // namespace varn
