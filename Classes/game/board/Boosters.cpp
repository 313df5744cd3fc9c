// The eight boosters: where each may be used, and what it does there.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameManager.h"
#include "varnCore/component/ui/UIBase.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

/// When a booster strikes, and how long the turn waits for it: longer when a jar's item has to appear.
struct Timing {
    float strike;
    float wait;
    float waitWithJar;

    float getWait(bool breaksJar) const { return breaksJar ? waitWithJar : wait; }
};

constexpr Timing kShovelTiming{0.3F, 0.5F, 1.6F};
constexpr Timing kBombTiming{1, 2, 2.7F};
constexpr Timing kWindTiming{2, 2.2F, 3.1F};

constexpr int kBombReach = 3;

constexpr int kSweepZ = 600;
constexpr int kSweepSteps = 10;
constexpr float kSweepRunUp = 100;

constexpr float kSuctionDelay = 0.8F;
constexpr float kSuctionSpeed = 800;

constexpr float kShuffleDelay = 0.4F;
constexpr float kShuffleTime = 1.5F;

constexpr int kExtraMoves = 5;
constexpr float kCoinFlightTime = 0.8F;
constexpr int kTopSparkZ = 400;

bool holdsJar(const PieceList<MoveBarrier>& barriers, Area area) {
    return !piecesOfKind(piecesIn(barriers, area), ObjectKind::Jar).empty();
}

// The candy flies in an arc that bends away from the vessel and downwards: with a swing of 3 and
// the vessel on the right, the bend lies 60 to the left of the midpoint and 120 below it. A
// distance of 400 takes half a second. At the end the candy is only hidden; removing it is left to
// the clearing in windAcion.
void suckIn(CandyObject& candy, Vec2 vessel) {
    const Vec2 from = candy.getMoveToPos();
    const auto swing = static_cast<float>(1 + Tools::randomBelow(6));
    const Vec2 bend = midpoint(from, vessel) + swing * Vec2{vessel.x >= from.x ? -20 : 20, -40};
    const float time = distanceBetween(from, vessel) / kSuctionSpeed;
    candy.runMotion(
        act::sequence(act::spawn(arcTo(time, bend, vessel), act::scaleBy(time, 0.5F)), act::hide()));
}

} // namespace

// Decides whether a booster may be spent on a cell. An empty cell and a number out of range are
// refused. The colour clear needs a candy to take its colour from, and the shovel has further
// conditions below, while the others accept a cell with a piece of whatever kind.
bool GameMainScene::acceptsBooster(int number, Cell cell) const {
    const ContainerObject* piece = pieceAt(objects_.allObjectList, cell);
    if (piece == nullptr || number < 0 || number >= booster::kCount) {
        return false;
    }
    if (number == booster::kColourClear) {
        return pieceAt(objects_.candyList, cell) != nullptr;
    }
    if (number != booster::kShovel) {
        return true;
    }
    // On an immune cell the shovel works only on a bone.
    if (contains(grid_.immuneCellList, cell)) {
        return piece->getKind() == ObjectKind::Bone;
    }
    const MoveBarrier* barrier = pieceAt(objects_.moveBarrierList, cell);
    // A barrier under a web counts as well, because digUp lifts the web and then hits what lies
    // beneath. A cell without a move barrier is accepted.
    barrier = barrier != nullptr ? barrier : pieceAt(objects_.webbedMoveBarrierList, cell);
    return barrier == nullptr || barrier->getIsCanClear();
}

void GameMainScene::useBuyItem(Cell cell) {
    const std::string& slot = gameManager().getItemType();
    // With an unknown slot name this refers to the countdown number, but the test below returns
    // before it is used.
    int& number = slot == kEnterSlot ? enterItemIndex : countDownItemIndex;
    if ((slot != kEnterSlot && slot != kCountDownSlot) || !acceptsBooster(number, cell)) {
        return;
    }
    flags_.isHintAllowed = false;
    flags_.isBuyItemTurn = true;
    leaveBoosterMode();
    // The exchange empties the slot before the booster runs, so one purchase can't be used twice.
    // A refused cell returns earlier and leaves the number in place.
    runBooster(std::exchange(number, booster::kNone), cell);
    showInSlot(slot == kEnterSlot ? enterSlotNode_ : countDownSlotNode_, booster::kNone);
}

// The names cross over: colWeederAction clears a row and rowWeederAction a column. The colour
// clear falls to the default, where the dereference relies on acceptsBooster having found a candy
// at the cell.
void GameMainScene::runBooster(int number, Cell cell) {
    switch (number) {
    case booster::kShovel: return boomerangAction(cell);
    case booster::kRowSweep: return colWeederAction(cell);
    case booster::kColumnSweep: return rowWeederAction(cell);
    case booster::kBomb: return ballAction(cell);
    case booster::kWind: return windAcion(cell);
    case booster::kShuffle: return refreshCandyAction();
    case booster::kFiveMoves: return addFiveMovesAction();
    default: return deleteSameColorAction(*pieceAt(objects_.candyList, cell));
    }
}

// Shovel

void GameMainScene::boomerangAction(Cell cell) {
    playEffect("chanzi");
    playOnce(*boardNode_, Skeleton::Pieces, "chanzi", cellCentre(cell) + Vec2{30, 40}, kEffectZ);
    const Area area = Area::single(cell);
    // The wait is fixed now, while a jar is still listed. Both lists are searched, since a jar
    // under a web is freed and hit by the same strike.
    effectDelay_ = kShovelTiming.getWait(holdsJar(objects_.moveBarrierList, area) ||
                                         holdsJar(objects_.webbedMoveBarrierList, area));
    after(kShovelTiming.strike, [this, cell] { digUp(cell); });
}

void GameMainScene::digUp(Cell cell) {
    // Layers go first: lifting a web moves the barrier beneath it to the list that deleteBarriers
    // searches, so one strike does both.
    deleteLayers(Area::single(cell));
    if (burstCandyAt(cell)) {
        progressControl(1, Removal::Group);
    }
    if (PropObject* piece = pieceAt(objects_.propList, cell)) {
        fire(*piece);
        stretchChainDelay();
    }
    deleteBarriers(Area::single(cell));
    moveTarget();
}

// Sweeps

void GameMainScene::colWeederAction(Cell cell) {
    const Vec2 runUp{kSweepRunUp, 0};
    playEffect("guncaoduo");
    sweep(Area::row(cell), "caojuan", cellCentre({0, cell.y}) - runUp,
          cellCentre({grid_.width, cell.y}) + runUp);
}

// The roller moves downwards, as weederActionControl takes the rows from the top.
void GameMainScene::rowWeederAction(Cell cell) {
    const Vec2 runUp{0, kSweepRunUp};
    playEffect("luocaoduo");
    sweep(Area::column(cell), "caoduo", cellCentre({cell.x, grid_.height}) + runUp,
          cellCentre({cell.x, 0}) - runUp);
}

// Settles the sweep in two parts. The lists and goals are updated at once, while the pieces hit go
// into weederQueue and lose their life only when the roller reaches them. The layers go first, so
// that barriers freed from a web are swept too, and weederActionControl comes after the steps that
// fill the queue, because it picks its pieces when it is called.
void GameMainScene::sweep(Area line, const std::string& animation, Vec2 from, Vec2 to) {
    flags_.isWeederSweep = true;
    deleteLayers(line, Hit::Sweep);
    deletePropCandy(line, CandySweep::Queue);
    append(objects_.weederQueue, piecesIn(objects_.propList, line));
    deleteBarriers(line, Hit::Sweep);
    weederActionControl(kSweepTime, line.shape);

    playLoop(*boardNode_, Skeleton::Pieces, animation, from, kSweepZ)
        ->runAction(act::sequence(act::moveTo(kSweepTime, to), act::fadeOut(0.2F), act::removeSelf()));
}

// Spreads the queued hits over the roller's path. Step 2 stands for column 2 in a row sweep,
// counted from the left, or for row 6 in a column sweep, counted from the top, and comes at 2/10
// of the duration. The last of the nine steps comes at 8/10, before the roller has finished its
// run.
void GameMainScene::weederActionControl(float duration, Area::Shape direction) {
    for (int step = 0; step < kMaxBoardSide; ++step) {
        const Cell front{step, kMaxBoardSide - 1 - step};
        auto reached = piecesIn(objects_.weederQueue,
                                direction == Area::Shape::Row ? Area::column(front) : Area::row(front));
        after(duration / kSweepSteps * static_cast<float>(step), [this, reached = std::move(reached)] {
            for (const auto& piece : reached) {
                // Read before the hit, so that moveTarget gets the type the piece had when the
                // roller reached it.
                const int code = piece->getObjectType();
                hitSwept(*piece);
                moveTarget(code, piece->getCoord());
            }
        });
    }
}

// Carries out a delayed hit by the class of the piece. Props fire and set off their chain, and
// both kinds of barrier have handlers that take the life themselves, so these cases return early.
// Candies and the remaining pieces lose their life at the end.
void GameMainScene::hitSwept(ContainerObject& piece) {
    switch (infoOf(piece.getObjectType()).pieceClass) {
    case PieceClass::Prop:
        fire(static_cast<PropObject&>(piece));
        runChainWaves();
        return;
    case PieceClass::MoveBarrier: return hitSweptMoveBarrier(static_cast<MoveBarrier&>(piece));
    case PieceClass::FixedBarrier: return hitSweptFixedBarrier(static_cast<FixedBarrier&>(piece));
    case PieceClass::Candy: createDeleSpine(piece.getCoord(), piece.getObjectType()); break;
    default: break;
    }
    piece.changeLife();
}

// A barrier that was to outlast the sweep is still listed. If a special piece has weakened it meanwhile, it
// breaks here after all.

void GameMainScene::hitSweptMoveBarrier(MoveBarrier& barrier) {
    if (barrier.getLife() == 1 && contains(objects_.moveBarrierList, &barrier)) {
        breakMoveBarrier(barrier);
    } else if (barrier.getLife() == 1) {
        // It had one life when the sweep began, so deleteMoveBarrier has already counted and
        // unlisted it, and only its remains are due.
        leaveRemains(barrier);
    }
    barrier.changeLife();
}

void GameMainScene::hitSweptFixedBarrier(FixedBarrier& barrier) {
    if (barrier.getKind() == ObjectKind::Bone) {
        barrier.playReaction();
        return;
    }
    FixedBarrier& target = barrier.getMain();
    // A part no longer listed belongs to a barrier that was already broken, and must not be broken
    // again when its life runs out here.
    const bool isListed = contains(objects_.fixedBarrierList, &barrier);
    target.changeLife();
    if (isListed && target.getLife() == 0) {
        // The hits on a big box were counted one by one in countFixedHit.
        if (target.getKind() != ObjectKind::BigBox) {
            collect(target);
        }
        breakFixedBarrier(target);
    }
}

// Bomb and wind

void GameMainScene::ballAction(Cell cell) {
    std::vector<Cell> diamond = cellsAround(cell, kBombReach);
    // Cuts the surroundings down to a diamond: a reach of 3 steps leaves at most 1 + 4 + 8 + 12 =
    // 25 cells.
    std::erase_if(diamond, [cell](Cell other) { return other.stepsTo(cell) > kBombReach; });
    createSpine(cell, Effect::Bomb);
    effectDelay_ = kBombTiming.getWait(std::ranges::any_of(
        diamond, [this](Cell other) { return holdsJar(objects_.moveBarrierList, Area::single(other)); }));

    after(kBombTiming.strike, [this, diamond] {
        playEffect("bomb2");
        GameManager::shakeScreen(this);
        int candies = 0;
        for (const Cell other : diamond) {
            candies += blastCell(other) ? 1 : 0;
        }
        moveTarget();
        progressControl(candies - 1, Removal::LargeBlast);
    });
}

// Suction starts at 0.8 and the board is cleared at 2, which leaves 1.2 for the flight, enough for
// a distance of 960 at kSuctionSpeed. The clearing bursts no candies, as they have flown off by
// then.
void GameMainScene::windAcion(Cell cell) {
    createSpine(cell, Effect::Wind);
    playEffect("xichenqi1");
    for (const auto& piece : objects_.movableList) {
        piece->jiggleMode(ContainerObject::Jiggle::ThreeWiggles);
    }
    effectDelay_ = kWindTiming.getWait(holdsJar(objects_.moveBarrierList, Area::board()));

    after(kSuctionDelay, [this] {
        for (const auto& candy : objects_.candyList) {
            suckIn(*candy, centredAt(kVesselHeight));
        }
    });
    after(kWindTiming.strike, [this] {
        clearArea(Area::board(), CandySweep::NoBurst);
        moveTarget();
    });
}

// Shuffle, five moves and colour clear

void GameMainScene::refreshCandyAction() {
    flags_.isShuffleItem = true;
    playOnce(*boardNode_, Skeleton::Pieces, "qiu", centredAt(designCentre().y), kEffectZ);
    // The shuffle begins at 0.4, so 1.1 of this wait is left for it.
    effectDelay_ = kShuffleTime;
    after(kShuffleDelay, [this] {
        playEffect("qiu");
        refreshAllCandy();
    });
}

void GameMainScene::addFiveMovesAction() {
    playEffect("yingbi");
    effectDelay_ = kFiveMovesTime;
    const Vec2 start = centredAt(designCentre().y);
    SkeletonNode* coin = playAndHold(*boardNode_, Skeleton::Pieces, "move", start, kEffectZ);
    // The moves are granted when the coin lands on the counter, not when the booster is used. The
    // element is looked up only once the coin's own animation has ended.
    whenDone(*coin, [this, coin, start] {
        const Vec2 end = centreOf(findElement("tb2"));
        auto flight = act::spawn(arcTo(kCoinFlightTime, midpoint(start, end) + Vec2{80, -80}, end),
                                 act::scaleTo(kCoinFlightTime, 0.3F));
        coin->runAction(
            act::sequence(std::move(flight), act::call([this] { grantMoves(); }), act::removeSelf()));
    });
}

// With 3 moves left the new total is 8. The countdown candies gain the same five, so the extra
// moves don't bring their end nearer.
void GameMainScene::grantMoves() {
    runData().setTempTarget(getMovesLeft() + kExtraMoves);
    extendCountdowns();
    showMoves();
    // Without a label only the decoration is dropped; the moves have been added by then.
    if (UILabelBase* label = gameManager().getMoveCount()) {
        label->runAction(throb(0.2F, 1.3F, 1));
        addParticles(*label, "target");
    }
}

void GameMainScene::extendCountdowns() {
    for (const auto& candy : objects_.countDownList) {
        candy->jiggleMode(ContainerObject::Jiggle::QuickShake);
        candy->getCounter()->addTime(kExtraMoves);
    }
}

// The candy gives only its place and colour, both passed by value, so it may itself be among those
// struck. The callback holds a Ref to the top, which keeps it alive until the closing animation is
// started.
void GameMainScene::deleteSameColorAction(const CandyObject& candy) {
    playEffect("tuoluo");
    const Ref<SkeletonNode> top = playAndHold(*boardNode_, Skeleton::Pieces, "tuoluo1",
                                              cellCentre(candy.getCoord()) + Vec2{0, kHalfCell}, kEffectZ);
    top->addAnimation(0, "tuoluo2", true);
    top->setScale(0.8F);
    strikeColour(candy.getCoord(), candy.getCandyColorID(), kTopSparkZ, [this, top] {
        playLast(*top, "tuoluo3");
        moveTarget();
    });
}

} // namespace varn
