// Closing the gaps, and the new pieces that fill what is left.

#include "game/board/Effects.h"
#include "game/board/FallPlan.h"
#include "game/board/GameMainScene.h"

namespace varn {

using namespace engine;

namespace {

// Moves the pieces into the gaps below or beside them and fills the remaining cells with new ones.
// cleanControl first settles what could still claim a cell, then declineAlign lists the empty
// cells, lets a FallPlan assign the moves, and queues new pieces outside the board. The
// slideRight_ flag switches the whole path between columns falling down and rows sliding right.
// Cells change at once and the motion only catches up on screen, so settleBoard can look for
// groups straight afterwards.
constexpr float kFallSpeed = 1200;
constexpr float kSpeedLossPerNewPiece = 10;
constexpr float kBounce = 10;
constexpr float kNewPieceBounce = 20;
constexpr float kBounceTime = 0.05F;
constexpr float kSettleTime = 0.1F;

/// A new piece fades in over this part of its last cell outside the board, so that those who wait cover
/// nothing.
constexpr float kFadeLength = 0.7F * kCellSize;

constexpr const char* kFruitSplashes[kFruitCount] = {"xigua", "chengzi", "huolongguo", "mihoutao"};
constexpr int kSplashZ = 300;

void fadeInBy(Node& piece, float distanceOutside) {
    // A full cell or more outside gives 0 and hides the piece, 0.65 of a cell gives 0.5, and 0.3
    // or less gives 1. Pieces inside the board have a negative distance and are clamped to 1.
    const float share = std::clamp((kCellSize - distanceOutside) / kFadeLength, 0.0F, 1.0F);
    piece.setOpacity(static_cast<std::uint8_t>(kOpaque * share));
    piece.setVisible(share > 0);
}

} // namespace

void GameMainScene::cleanControl() {
    // A jar's item that is still on its way must have its cell before anything falls into it.
    while (!promisedJarItems_.empty()) {
        placeJarItem(promisedJarItems_.front());
    }
    // The stored groups describe the board before the fall, so they are dropped before any piece
    // changes its cell.
    forgetBoomGroups();
    refreshNowObject();
    declineAlign();
}

void GameMainScene::settleBoard() {
    cleanControl();
    // Groups depend on the final cells, so this has to come after the fall in cleanControl.
    judgeAndStoreBoomCandy();
    refreshNowObject();
}

void GameMainScene::declineAlign() {
    completeEmptyCells();
    // After this the moved pieces already report their new cells, which is why getCoord gives the
    // target below while getPosition still gives the old place.
    const FallPlan plan(grid_, objects_, slideRight_);
    for (ContainerObject* piece : plan.getMovedPieces()) {
        piece->setMoveToPos(cellCentre(piece->getCoord()));
        // When falling, the draw order drops by one for each move, so a piece at 12 that moves
        // three times ends at 9. Sliding leaves it alone.
        if (!slideRight_) {
            piece->setLocalZOrder(piece->getLocalZOrder() - piece->getMoveCount());
        }
        startFall(*piece, kFallSpeed, kBounce);
    }

    grid_.fallScratchList = plan.getRefillCells();
    // Sorting fixes the order within each lane, and createNewObject turns that order into places
    // in the queue.
    std::ranges::sort(grid_.fallScratchList);
    std::vector<std::vector<Cell>> lanes(slideRight_ ? grid_.height : grid_.width);
    for (const Cell cell : grid_.fallScratchList) {
        lanes[slideRight_ ? cell.y : cell.x].push_back(cell);
    }
    createNewObject(lanes);

    // The first new piece falls at 1200, the second at 1190, the eleventh at 1100. The speed runs
    // on across lanes, so later lanes come in a little slower.
    float speed = kFallSpeed;
    for (const auto& piece : objects_.newObjectList) {
        startFall(*piece, speed, kNewPieceBounce);
        speed -= kSpeedLossPerNewPiece;
    }
    objects_.newObjectList.clear();
    grid_.fallScratchList.clear();
    // The cells have been dealt with. Entries left here would be taken for empty again by the next
    // completeEmptyCells.
    grid_.emptyCellList.clear();
}

// Adds the open cells that hold neither a movable piece nor a fixed barrier. Cells already listed
// as empty are marked too, so none is listed twice.
void GameMainScene::completeEmptyCells() {
    CellGrid<bool> accountedFor;
    for (const auto& cells :
         {cellsOf(objects_.movableList), cellsOf(objects_.fixedBarrierList), grid_.emptyCellList}) {
        for (const Cell cell : cells) {
            accountedFor.set(cell, true);
        }
    }
    std::ranges::copy_if(grid_.openCellList, std::back_inserter(grid_.emptyCellList),
                         [&](Cell cell) { return !accountedFor.get(cell); });
}

// Needs the target position set beforehand: declineAlign does it for moved pieces, and spawn must
// have done it for new ones.
void GameMainScene::startFall(ContainerObject& piece, float speed, float bounce) {
    const Vec2 target = piece.getMoveToPos();
    const float time = distanceBetween(piece.getPosition(), target) / speed;
    // Keeps the longest fall so far, without the bounce. A fall of 600 at speed 1200 gives 0.5
    // seconds.
    fallDelay_ = std::max(fallDelay_, time);

    const Cell cell = piece.getCoord();
    const Vec2 entrance = cellCentre(slideRight_ ? grid_.rowLeftList[cell.y] : grid_.colTopList[cell.x]);
    // Copies its values because the tween still runs it after this method has returned.
    const auto reveal = [entrance, slides = slideRight_](Node& node, float /*progress*/) {
        const Vec2 offset = node.getPosition() - entrance;
        fadeInBy(node, slides ? -offset.x : offset.y);
    };

    auto fall = act::spawn(act::moveTo(time, target), act::tween(time, reveal));
    auto rebound = act::moveBy(kBounceTime, slideRight_ ? Vec2{-bounce, 0} : Vec2{0, bounce});
    piece.runMotion(act::sequence(std::move(fall), std::move(rebound), act::moveTo(kSettleTime, target)));
    // Applied once by hand, so a waiting piece is not seen at full opacity before the first step
    // of the tween.
    reveal(piece, 0);

    // Apart from the motion, which ends early when the fruit is collected as it lands.
    if (piece.getIsBarrierGroupMain()) {
        piece.runAction(act::after(time + kBounceTime, [this, &piece] { landFruit(piece); }));
    }
}

void GameMainScene::landFruit(const ContainerObject& fruit) {
    playEffect("fruit");
    addParticles(*boardNode_, kFruitSplashes[fruit.getObjectType() - codes::kFruit],
                 fruit.getMoveToPos() + Vec2{kHalfCell}, kSplashZ);
}

// The new pieces of a lane queue up outside the board in their final order.
void GameMainScene::createNewObject(const std::vector<std::vector<Cell>>& lanes) {
    for (const std::vector<Cell>& lane : lanes) {
        const int count = static_cast<int>(lane.size());
        for (int i = 0; i < count; ++i) {
            const Cell cell = lane[i];
            ContainerObject* piece = spawn(drawSpawnCode(cell.x), cell);
            // With three new pieces in a column they wait 1, 2 and 3 cells above its top. In a row
            // they wait 4, 3 and 2 cells to the left, so the last of the lane enters first.
            piece->setPosition(cellCentre(slideRight_ ? grid_.rowLeftList[cell.y] + Cell{i - count - 1, 0}
                                                      : grid_.colTopList[cell.x] + Cell{0, i + 1}));
            objects_.newObjectList.emplace_back(piece);
        }
    }
}

int GameMainScene::drawSpawnCode(int column) const {
    // A nonzero entry fixes what its column drops. Columns beyond the end of the list, and all
    // rows when sliding, draw from the pool.
    const bool isFixed =
        !slideRight_ && column < std::ssize(grid_.topHoleList) && grid_.topHoleList[column] != 0;
    return isFixed ? grid_.topHoleList[column] : drawFrom(grid_.spawnPool);
}

ContainerObject* GameMainScene::spawn(int code, Cell cell) {
    if (code == codes::kAnyJar || code == codes::kAnyMushroom) {
        return addMoveBarrier((code == codes::kAnyJar ? codes::kJar : codes::kMushroom) + drawColour(), cell);
    }
    const ObjectInfo& info = infoOf(code);
    // A fruit belongs to this class but is left out, so a drawn fruit code ends as a candy below.
    if (info.pieceClass == PieceClass::MoveBarrier && info.kind != ObjectKind::Fruit) {
        return addMoveBarrier(code, cell);
    }
    if (info.pieceClass == PieceClass::Prop) {
        return addProp(code, cell);
    }
    // What cannot drop in by itself becomes a candy of a colour in play.
    CandyObject* candy =
        addCandy(info.pieceClass == PieceClass::Candy ? code : codes::kCandy + drawColour(), cell);
    // Tests the code that was asked for, since the candy itself may have been given another one
    // above.
    if (code == codes::kCountdown) {
        addCounter(*candy);
    }
    return candy;
}

} // namespace varn
