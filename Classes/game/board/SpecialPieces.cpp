// Firing line pieces, balls and flowers, and the chain waves of those caught in a blast.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

namespace varn {

using namespace engine;

namespace {

constexpr float kLineTime = 0.3F;
constexpr float kBallTime = 0.2F;
constexpr int kBallFlashZ = 455;
constexpr int kBallSparksZ = 450;

constexpr float kFlowerPairSpinTime = 1.5F;
constexpr float kVesselTime = 1.8F;

// Shows the bomb and nothing more. For a pair of balls the damage comes from a separate timer in
// doubleBallBoomAction(), so the animation and that wind-up have to be kept in step by hand.
void playBigBomb(Node& board, const std::string& fuse, Vec2 position) {
    SkeletonNode* bomb = playAndHold(board, Skeleton::Pieces, fuse, position, kEffectZ);
    whenDone(*bomb, [&board, bomb, position] {
        bomb->removeFromParent();
        playOnce(board, Skeleton::BigBoom, "animation", position, kEffectZ);
    });
}

void playRainbowFlower(Node& board, Vec2 position) {
    SkeletonNode* flower = playLoop(board, Skeleton::Effects, "hua_cai1", position, kEffectZ);
    flower->setTimeScale(1.4F);
    flower->runAction(act::scaleTo(0.3F, 2.5F));
    flower->runAction(act::after(kFlowerPairSpinTime, [flower] {
        flower->setTimeScale(1);
        playLast(*flower, "hua_cai3");
    }));
}

} // namespace

// Tapping

void GameMainScene::touchProp(Cell cell) {
    PropObject* piece = pieceAt(objects_.propList, cell);
    detectionTouchPropNum(piece);
    if (objects_.propTapGroup.empty()) {
        // An empty cell gives a null piece and a webbed piece fails the group's test, and both
        // leave the group empty. Returning here keeps the dereferences below valid, and
        // isPropTapped stays false, so no turn starts.
        return;
    }
    flags_.isHintAllowed = false;
    flags_.isPropTapped = true;
    if (objects_.propTapGroup.size() == 1) {
        fire(*piece);
        objects_.propTapGroup.clear();
    } else {
        combine(*piece);
    }
}

PieceList<PropObject> GameMainScene::findPropGroup(PropObject* piece) const {
    PieceList<PropObject> group;
    growGroup(group, piece, objects_.propList, [this](const PropObject& prop) { return !isWebbed(prop); });
    return group;
}

void GameMainScene::detectionTouchPropNum(PropObject* piece) {
    objects_.propTapGroup = findPropGroup(piece);
}

void GameMainScene::blinkManyProp() {
    for (const auto& piece : objects_.propList) {
        const bool combines = findPropGroup(piece).size() > 1;
        // Acts on a change only, so a piece that goes on combining is not opened again after each
        // turn.
        if (combines == piece->getIsOpenPlist()) {
            continue;
        }
        piece->setIsOpenPlist(combines);
        if (combines) {
            piece->openPlist();
        } else {
            piece->closePlist();
        }
    }
}

// Firing

void GameMainScene::fire(PropObject& piece) {
    if (!piece.ignite()) {
        return;
    }
    // Must come before the blast. A line piece clears its own cell too, and deletePropControl()
    // would find it still listed and queue it for the next wave.
    unlist(objects_.propList, &piece);
    switch (piece.getObjectType()) {
    case codes::kRowLine: colBoomAction(piece); break;
    case codes::kColumnLine: rowBoomAction(piece); break;
    case codes::kBall: ballBoomAction(piece); break;
    default: windBoomAction(piece);
    }
    windAddBoomDelete();
    spendProp(piece);
    // Comes last, because the calls above still read the piece after the lists have let go of it.
    piece.removeFromParent();
}

void GameMainScene::spendProp(const PropObject& piece) {
    grid_.emptyCellList.push_back(piece.getCoord());
    if (piece.getTag() == PropObject::kCollectTag) {
        collect(piece);
    }
}

// Here and among the boosters, "col" runs through the columns of one row, and "row" through the rows of one
// column.

void GameMainScene::colBoomAction(const PropObject& piece) {
    colAction(piece.getCoord());
    // Set here and not in colAction(), which clearCross() shares: a pair has already chosen its
    // own time of 0.5 seconds.
    effectDelay_ = kLineTime;
}

void GameMainScene::rowBoomAction(const PropObject& piece) {
    rowAction(piece.getCoord());
    effectDelay_ = kLineTime;
}

void GameMainScene::colAction(Cell cell) {
    playEffect("missile1");
    clearArea(Area::row(cell), CandySweep::Burst);
    createSpine(cell, Effect::RowLine);
}

void GameMainScene::rowAction(Cell cell) {
    playEffect("missile1");
    clearArea(Area::column(cell), CandySweep::Burst);
    createSpine(cell, Effect::ColumnLine);
}

void GameMainScene::ballBoomAction(const PropObject& piece) {
    const Cell cell = piece.getCoord();
    playEffect("bomb");
    addParticles(*boardNode_, "baozha_s", cellCentre(cell), kBallFlashZ, 2);
    addParticles(*boardNode_, "baozhalizi_s", cellCentre(cell), kBallSparksZ, 4);
    // The square of 3 by 3 holds at most 8 candies that count, since the centre is left out. 8 are
    // passed as 7, none as -1.
    progressControl(blastAround(cell, 1) - 1, Removal::LineOrBall);
    effectDelay_ = kBallTime;
}

void GameMainScene::windBoomAction(const PropObject& piece) {
    const int colour = colourOf(piece.getObjectType());
    const std::string name = flowerAnimation(colour);
    const Ref<SkeletonNode> flower =
        playLoop(*boardNode_, Skeleton::Effects, name + "1", cellCentre(piece.getCoord()), kEffectZ);
    strikeColour(piece.getCoord(), colour, kEffectZ, [flower, name] { playLast(*flower, name + "2"); });
}

// What a blast does to the cells it reaches

void GameMainScene::clearArea(Area area, CandySweep sweep) {
    // deletePropControl() only queues the special pieces it finds. They fire later, from
    // chainBoomControl(), so one blast does not run inside another.
    deleteLayers(area);
    deletePropCandy(area, sweep);
    deletePropControl(area);
    deleteBarriers(area);
}

std::vector<Cell> GameMainScene::cellsAround(Cell centre, int reach) const {
    std::vector<Cell> cells;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            if (const Cell cell = centre + Cell{dx, dy}; isInside(cell)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

/// Gives the number of candies removed. On the centre, where the ball itself stood, only a bubble is hit.
int GameMainScene::blastAround(Cell centre, int reach) {
    int candies = 0;
    for (const Cell cell : cellsAround(centre, reach)) {
        if (cell == centre) {
            deleteAppend(Area::single(cell));
        } else if (blastCell(cell)) {
            ++candies;
        }
    }
    return candies;
}

/// True when a candy stood there.
bool GameMainScene::blastCell(Cell cell) {
    // The same four steps as in clearArea(), but the candy goes through burstCandyAt(), which does
    // not call progressControl(). The caller adds up its whole square and reports once.
    const Area area = Area::single(cell);
    deleteLayers(area);
    const bool hadCandy = burstCandyAt(cell);
    deletePropControl(area);
    deleteBarriers(area);
    return hadCandy;
}

bool GameMainScene::burstCandyAt(Cell cell) {
    CandyObject* candy = pieceAt(objects_.candyList, cell);
    if (candy == nullptr) {
        return false;
    }
    takeCandy(*candy);
    createDeleSpine(cell, candy->getObjectType());
    candy->removeFromParent();
    return true;
}

void GameMainScene::deletePropCandy(Area area, CandySweep sweep) {
    // A copy, so the walk holds while takeCandy() changes the list, and the candies stay alive for
    // their effects.
    const auto candies = piecesIn(objects_.candyList, area);
    for (const auto& candy : candies) {
        takeCandy(*candy);
        dealHit(*candy, sweep == CandySweep::Queue ? Hit::Sweep : Hit::Now);
        if (sweep == CandySweep::Burst) {
            createDeleSpine(candy->getCoord(), candy->getObjectType());
        }
    }
    // Only a burst over the whole board, as from two flowers, counts as WholeBoard; a queued sweep
    // over the same area counts as LineOrBall. The signed size below makes an empty area give -1
    // and not a huge number.
    const bool burstsBoard = area.shape == Area::Shape::Board && sweep == CandySweep::Burst;
    progressControl(std::ssize(candies) - 1, burstsBoard ? Removal::WholeBoard : Removal::LineOrBall);
}

// A piece that a running sweep will reach waits for the sweep.
void GameMainScene::deletePropControl(Area area) {
    for (const auto& piece : piecesIn(objects_.propList, area)) {
        // Two blasts in one turn may reach the same piece. Its cell stays in chainCellList until
        // the waves are over, so it is queued once, even after chainList has been emptied for
        // firing.
        if (!contains(objects_.weederQueue, piece.get()) &&
            !contains(objects_.chainCellList, piece->getCoord())) {
            objects_.chainCellList.push_back(piece->getCoord());
            objects_.chainList.push_back(piece);
        }
    }
}

// Keeps addedPropList in step with propList: an added piece that a chain has already fired must
// not be fired again by its batch.
void GameMainScene::windAddBoomDelete() {
    std::erase_if(objects_.addedPropList,
                  [this](const auto& piece) { return !contains(objects_.propList, piece.get()); });
}

// Chain waves

void GameMainScene::chainBoomControl() {
    while (!objects_.chainList.empty()) {
        flags_.isChainWave = true;
        // The list is emptied before its pieces fire, because a shot may queue more. Those make up
        // the next wave: if A reaches B and C, the first pass fires A and the second fires B and
        // C.
        for (const auto& piece : std::exchange(objects_.chainList, {})) {
            fire(*piece);
            stretchChainDelay();
        }
        moveTarget();
    }
    if (flags_.isWeederSweep) {
        stretchChainDelay();
    }
}

/// True when any piece was waiting for them.
bool GameMainScene::runChainWaves() {
    chainBoomControl();
    objects_.chainCellList.clear();
    return std::exchange(flags_.isChainWave, false);
}

void GameMainScene::stretchChainDelay() {
    // The effects overlap, so the longest counts and not the sum: a line at 0.3 and a ball at 0.2
    // give 0.3.
    chainEffectDelay_ = std::max(chainEffectDelay_, effectDelay_);
}

void GameMainScene::createSpine(Cell cell, Effect effect) {
    Node& board = *boardNode_;
    const Vec2 position = cellCentre(cell);
    switch (effect) {
    case Effect::RowLine: playOnce(board, Skeleton::Pieces, "huojian2", position, kEffectZ); break;
    case Effect::ColumnLine: playOnce(board, Skeleton::Pieces, "huojian1", position, kEffectZ); break;
    case Effect::BallPair: playBigBomb(board, "dazhadan", position); break;
    case Effect::Bomb: playBigBomb(board, "dazhadan2", position); break;
    case Effect::FlowerPair: playRainbowFlower(board, position); break;
    // The cell is not used here, as the vessel stands at a fixed place. Its animation loops, so it
    // needs a timer to take it away after 1.8 seconds.
    case Effect::Wind:
        playLoop(board, Skeleton::Pieces, "tong", centredAt(kVesselHeight), kEffectZ)
            ->runAction(act::sequence(act::delay(kVesselTime), act::removeSelf()));
    }
}

} // namespace varn
