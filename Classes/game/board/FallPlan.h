#pragma once

#include "game/board/GameMainScene.h"

namespace varn {

/// Works out one gravity step. Pieces move along lanes: down the columns, or to the right along the rows.
/// They pass holes and black holes, and stop at any other fixed barrier, at a web and at a fruit.
///
/// Making a plan gives the pieces their new cells and move counts; showing the moves is left to the caller.
class FallPlan {
public:
    FallPlan(const GameMainScene::GameRuningData& grid, const GameMainScene::GameObjectData& objects,
             bool slideRight);

    const std::vector<ContainerObject*>& getMovedPieces() const { return moved_; }

    /// The cells that are left empty and that new pieces can reach.
    std::vector<Cell> getRefillCells() const;

private:
    enum class State { Wall, Free, Taken, Fruit };
    using Lane = std::vector<Cell>;

    void markCells(const GameMainScene::GameRuningData& grid, const GameMainScene::GameObjectData& objects);
    void layLanes(const GameMainScene::GameRuningData& grid, const GameMainScene::GameObjectData& objects,
                  bool slideRight);
    void closeGaps();
    void dropFruits(const GameMainScene::GameObjectData& objects);
    bool canDrop(const PieceList<MoveBarrier>& fruit) const;
    void drop(const PieceList<MoveBarrier>& fruit);
    void move(ContainerObject& piece, Cell to);

    /// Each from the end where pieces come to rest to the end where they enter, without the cells they pass.
    std::vector<Lane> lanes_;
    CellGrid<State> states_{State::Wall};
    CellGrid<ContainerObject*> pieces_;
    std::vector<ContainerObject*> moved_;
};

} // namespace varn
