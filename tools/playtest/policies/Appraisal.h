#pragma once

#include "game/board/GameMainScene.h"

#include <vector>

namespace playtest {

/// What a sensible player sees in a board at a glance: how much it would help to clear each cell. The unit is
/// one candy that no goal wants. These are expectations, not rules; only the game knows what a tap will do.
class Appraisal {
public:
    explicit Appraisal(const varn::GameMainScene& board);

    /// Null for a cell without one. Layers do not count.
    const varn::ContainerObject* getPiece(varn::Cell cell) const { return pieces_.get(cell); }

    /// Of collecting one; 0 when no open goal wants the code.
    float getGoalWorth(int code) const;
    bool wantsSpecialPieces() const;

    /// Of clearing the cell as part of a group, or with a blast.
    float getWorth(varn::Cell cell) const { return worth_.get(cell); }

    /// Of what a group of candies removes, and of the obstacles next to it that yield to its colour.
    float appraiseGroup(const std::vector<varn::Cell>& group, int colour) const;

private:
    void addWorth(varn::Cell cell, float worth);
    float appraiseHit(const varn::ContainerObject& piece) const;
    float appraiseNeighbour(varn::Cell cell, int colour) const;
    void clearWayDown(varn::Cell from);
    void digTowards(const std::vector<varn::Cell>& goalCells);
    void makeRoomForArrivals();

    const varn::GameMainScene& board_;
    varn::CellGrid<const varn::ContainerObject*> pieces_;
    varn::CellGrid<float> worth_;
};

} // namespace playtest
