#pragma once

#include "engine/scene/Node.h"
#include "game/board/Cell.h"
#include "game/state/ObjectCode.h"
#include "varnCore/component/core/CreateT.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonNode;
}

namespace varnCore {
class AniPlayer;
}

namespace varn {

/// Whatever occupies a cell or lies over one. A piece knows how it looks and what a hit does to it; which
/// hits reach it, and which lists hold it, is the board's business.
///
///     auto* box = FixedBarrier::create(codes::kWoodenBox + 1);
///     box->changeLife(); // loses a stage
///     box->changeLife(); // breaks, and leaves its parent when the animation has ended
class ContainerObject : public varnCore::CreateT<ContainerObject, engine::Node> {
public:
    enum class Jiggle { ThreeWiggles, QuickShake };

    explicit ContainerObject(int code);

    int getObjectType() const { return objectType_; }
    ObjectKind getKind() const { return info_->kind; }

    /// What the names of the piece's animations are made from.
    const std::string& getObjectName() const { return objectName_; }
    bool isSpine() const { return objectSpine_ != nullptr; }
    engine::SkeletonNode* getObjectSpine() const { return objectSpine_; }
    void setObjectAni(varnCore::AniPlayer* view);

    // Place

    Cell getCoord() const { return coord_; }
    void setCoord(Cell cell) { coord_ = cell; }
    engine::Vec2 getMoveToPos() const { return moveToPos_; }
    void setMoveToPos(engine::Vec2 position) { moveToPos_ = position; }

    /// The cells that the piece moves in the running gravity step.
    int getMoveCount() const { return moveCount_; }
    void setMoveCount(int cells) { moveCount_ = cells; }

    /// Runs the action in place of the last one given here. Two moves at once would add up and miss the cell.
    void runMotion(engine::ActionPtr motion);
    bool isMoving() const;

    /// The four cells of a big box.
    const std::vector<Cell>& getGroupCoord() const { return groupCoord_; }
    void setGroupCoord(std::vector<Cell> cells) { groupCoord_ = std::move(cells); }
    bool getIsBarrierGroupMain() const { return isBarrierGroupMain_; }
    void setIsBarrierGroupMain(bool main) { isBarrierGroupMain_ = main; }

    /// Whether falling pieces pass through this one's cell.
    bool getIsCanPierce() const { return isCanPierce_; }
    void setIsCanPierce(bool pierce) { isCanPierce_ = pierce; }

    // Hits

    int getLife() const { return life_; }
    void setLife(int life) { life_ = weederLife_ = life; }

    /// The life that is left once a running sweep has dealt the hits it has queued.
    int getWeederLife() const { return weederLife_; }
    void changeWeederLife() { weederLife_ -= weederLife_ > 0 ? 1 : 0; }

    /// Whether blasts, and whether groups removed next to it, cost the piece a life.
    bool getIsCanClear() const { return isCanClear_; }
    bool getIsCanClickClear() const { return isCanClickClear_; }
    void setProperty(int life, bool canClear, bool canClickClear);

    void changeLife();

    /// A hit from a group of that colour. False when the piece only yields to another colour.
    bool changeLife(int colour);

    // Looks

    void jiggleMode(Jiggle mode);

    /// Plays the animation once and goes back to the one at rest.
    void playThenRest(std::string_view animation);

    /// The same with the animation that belongs to the one at rest: "gutou" for "gutou_".
    void playReaction();

    /// A white glow.
    void openLight();

    /// The sparkle of a special piece that can be combined.
    void openPlist();
    void closePlist();
    bool getIsOpenPlist() const { return isOpenPlist_; }
    void setIsOpenPlist(bool open) { isOpenPlist_ = open; }

    /// An open shell that was hit in this turn stays open.
    bool wasHitThisTurn = false;

protected:
    void setObjectType(int code);
    varnCore::AniPlayer* getObjectAni() const { return objectAni_; }
    void playRest();

private:
    void addSkeletonView();
    std::string getReactionName() const;
    void survive();
    void loseStage();
    void crumble();
    void playThenLeave(std::string_view animation);
    void spillBigBox();

    int objectType_ = 0;
    const ObjectInfo* info_ = nullptr;
    std::string objectName_;
    engine::SkeletonNode* objectSpine_ = nullptr;
    varnCore::AniPlayer* objectAni_ = nullptr;

    Cell coord_;
    engine::Vec2 moveToPos_{0, 0};
    int moveCount_ = 0;
    std::vector<Cell> groupCoord_;

    int life_ = 0;
    int weederLife_ = 0;
    bool isCanClear_ = false;
    bool isCanClickClear_ = false;
    bool isCanPierce_ = false;
    bool isBarrierGroupMain_ = false;
    bool isOpenPlist_ = false;
    bool isJiggling_ = false;
};

} // namespace varn
