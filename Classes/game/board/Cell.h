#pragma once

#include <array>
#include <compare>

namespace varn {

inline constexpr int kMaxBoardSide = 9;
inline constexpr int kCellSize = 76;
inline constexpr int kHalfCell = kCellSize / 2;

/// A place on the board: columns count from the left, rows from the bottom.
struct Cell {
    int x = 0;
    int y = 0;

    /// Left, below, above, right: the order in which every search looks around.
    constexpr std::array<Cell, 4> neighbours() const {
        return {{{x - 1, y}, {x, y - 1}, {x, y + 1}, {x + 1, y}}};
    }

    constexpr int stepsTo(Cell other) const {
        return (x > other.x ? x - other.x : other.x - x) + (y > other.y ? y - other.y : other.y - y);
    }

    constexpr Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
    auto operator<=>(const Cell&) const = default; // NOLINT(modernize-use-nullptr): it compares with 0
};

/// The cells that one hit reaches: `Area::row(cell)`, `Area::board()`.
struct Area {
    enum class Shape { Single, Row, Column, Board };

    Shape shape = Shape::Board;
    Cell cell;

    static constexpr Area single(Cell cell) { return {Shape::Single, cell}; }
    static constexpr Area row(Cell cell) { return {Shape::Row, cell}; }
    static constexpr Area column(Cell cell) { return {Shape::Column, cell}; }
    static constexpr Area board() { return {}; }

    constexpr bool contains(Cell other) const {
        switch (shape) {
        case Shape::Single: return other == cell;
        case Shape::Row: return other.y == cell.y;
        case Shape::Column: return other.x == cell.x;
        default: return true;
        }
    }
};

/// One value for each cell of the largest board.
template <class T>
class CellGrid {
public:
    explicit CellGrid(T outside = {}) : outside_(outside) { values_.fill(outside); }

    /// A cell off the grid reads as the value that the grid was made with.
    T get(Cell cell) const { return holds(cell) ? values_[indexOf(cell)] : outside_; }

    void set(Cell cell, T value) {
        if (holds(cell)) {
            values_[indexOf(cell)] = value;
        }
    }

private:
    static constexpr int kCellCount = kMaxBoardSide * kMaxBoardSide;

    static bool holds(Cell cell) {
        return cell.x >= 0 && cell.x < kMaxBoardSide && cell.y >= 0 && cell.y < kMaxBoardSide;
    }
    static int indexOf(Cell cell) { return cell.y * kMaxBoardSide + cell.x; }

    std::array<T, kCellCount> values_;
    T outside_;
};

} // namespace varn
