// What happens once the pieces have fallen: animals and fruit leave, and the obstacles take their own turn.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

namespace varn {

using namespace engine;

namespace {

constexpr float kStepOutTime = 0.3F;

constexpr float kCurlUpTime = 0.2F;
constexpr float kCandyRollTime = 0.2F;
constexpr float kHedgehogRollTime = 0.3F;

constexpr int kSwallowedZ = 310;
constexpr float kSwallowSpeed = 450;
constexpr float kSwallowBend = 80;

std::vector<float> cryTimesOf(int animal) {
    if (animal == codes::kChick) {
        return {0.3F, 0.5F, 0.7F, 0.9F, 1.1F, 1.3F, 1.5F};
    }
    return {0.3F, 1};
}

void runAway(MoveBarrier& animal) {
    animal.getObjectSpine()->setAnimation(0, animal.getObjectName() + "2", true);
    // The cries run on the animal itself, which removes itself after 0.3 + 2 = 2.3 s. A cry added
    // to the lists must come before that; the latest is now at 1.5 s.
    for (const float time : cryTimesOf(animal.getObjectType())) {
        animal.runAction(act::after(time, [] { playEffect("animal"); }));
    }
    const float way = animal.getObjectType() == codes::kSheep ? -1000 : 1000;
    animal.runMotion(act::sequence(act::ease(easing::backIn, act::moveBy(0.3F, {0, -30})),
                                   act::moveBy(2, {way, 0}), act::removeSelf()));
}

void sendOff(MoveBarrier& piece) {
    playEffect("animal");
    piece.setLocalZOrder(kEffectZ);
    // The piece is put at its target first, so it steps out from its cell even if its fall has not
    // quite ended.
    piece.setPosition(piece.getMoveToPos());
    auto stepOut = act::spawn(act::moveBy(kStepOutTime, {0, -50}), act::scaleBy(kStepOutTime, 2));
    // An animal goes on to run off the board and removes itself at the end of that run. Anything
    // else, such as a fruit, is removed right after stepping out.
    auto leave =
        piece.getKind() == ObjectKind::Animal ? act::call([&piece] { runAway(piece); }) : act::removeSelf();
    piece.runMotion(act::sequence(std::move(stepOut), std::move(leave)));
}

/// Gives how long the candy's flight takes.
float swallow(FixedBarrier& hole, CandyObject& candy) {
    const Vec2 from = candy.getPosition();
    const Vec2 to = hole.getPosition();
    // The signs bend the path to the right of its direction, whichever way the candy flies. From
    // (0, 0) to (300, 400) the bend is (80, -80), and on the way back it is (-80, 80).
    const Vec2 bend{from.y >= to.y ? -kSwallowBend : kSwallowBend,
                    from.x >= to.x ? kSwallowBend : -kSwallowBend};
    const float time = distanceBetween(from, to) / kSwallowSpeed;

    hole.playReaction();
    candy.setLocalZOrder(kSwallowedZ);
    candy.openLight();
    candy.runMotion(act::sequence(
        act::spawn(arcTo(time, midpoint(from, to) + bend, to), act::scaleTo(time, 0.5F)), act::removeSelf()));
    return time;
}

} // namespace

// Collection

void GameMainScene::barrierActionControl() {
    flags_.isCollectTurnEnded = false;
    PieceList<MoveBarrier> leaving;
    std::vector<int> fruitsSeen;
    // The loop walks a copy, because takeFruitIfLanded takes pieces out of moveBarrierList while
    // it runs.
    for (const auto& barrier : PieceList<MoveBarrier>(objects_.moveBarrierList)) {
        const int code = barrier->getObjectType();
        const Cell floor = grid_.colBottomList[barrier->getCoord().x];
        if (barrier->getKind() == ObjectKind::Animal && barrier->getCoord() == floor) {
            leaving.push_back(barrier);
        } else if (barrier->getKind() == ObjectKind::Fruit && !contains(fruitsSeen, code)) {
            // A fruit has several pieces with the same code, so the code is noted and the fruit is
            // tested once, at the first piece met.
            fruitsSeen.push_back(code);
            takeFruitIfLanded(code - codes::kFruit, floor, leaving);
        }
    }
    if (leaving.empty()) {
        return;
    }
    for (const auto& piece : leaving) {
        collect(*piece);
        // The piece leaves the list before its farewell starts, so later passes over the board no
        // longer find it while its picture is still moving.
        unlist(objects_.moveBarrierList, piece.get());
        sendOff(*piece);
    }
    flags_.isCollected = true;
    // The turn is held for the 0.3 s of stepping out, and finishCollection releases it. An
    // animal's run goes on after that without holding up the board.
    holdTurn();
    after(kStepOutTime, [this] { finishCollection(); });
}

void GameMainScene::takeFruitIfLanded(int fruit, Cell floor, PieceList<MoveBarrier>& leaving) {
    PieceList<MoveBarrier>& pieces = objects_.fruitGroupList[fruit];
    const bool hasLanded = !piecesIn(objects_.fruitLists[fruit], Area::row(floor)).empty();
    // A fruit leaves whole or not at all: one piece in the floor's row is enough to land it, but a
    // web on any piece keeps all of them.
    if (!hasLanded || std::ranges::any_of(pieces, [this](const auto& piece) { return isWebbed(*piece); })) {
        return;
    }
    for (const auto& piece : pieces) {
        // Only the main piece is passed on, so the fruit is collected once. The others vanish at
        // once, and the caller unlists the main one.
        if (piece->getIsBarrierGroupMain()) {
            leaving.push_back(piece);
        } else {
            unlist(objects_.moveBarrierList, piece.get());
            piece->removeFromParent();
        }
    }
    // Both lists are emptied, so the same fruit cannot be taken again on a later turn.
    pieces.clear();
    objects_.fruitLists[fruit].clear();
}

void GameMainScene::finishCollection() {
    moveTarget();
    settleBoard();
    flags_.isCollected = false;
    // A count of 1 means that this collection's own hold is the last one. It has to be read before
    // releaseTurn gives that hold up.
    flags_.isCollectTurnEnded = turnHolds_ == 1;
    releaseTurn();
}

// The obstacles' turn

void GameMainScene::barrierTouchedControl() {
    if (!flags_.iceBrokenThisTurn) {
        freezeOneCandy();
    }
    for (const auto& barrier : objects_.moveBarrierList) {
        if (barrier->getKind() == ObjectKind::Hedgehog) {
            // The flag is passed as it stood before this call, so the first hedgehog to roll gets
            // false and those after it get true.
            moveHobiAction(*barrier, flags_.isHedgehogMoved);
        } else if (barrier->getObjectType() == codes::kOpenShell &&
                   !std::exchange(barrier->wasHitThisTurn, false)) {
            barrier->candleChange();
        }
    }
    // The list keeps two hedgehogs from choosing the same candy, so it is emptied only when all of
    // them have had their turn.
    objects_.rollList.clear();
    // If a hedgehog rolled, moveHobiAction calls blackHoleAction itself once the roll is over, so
    // the holes do not draw a candy that is still rolling.
    if (!flags_.isHedgehogMoved) {
        blackHoleAction();
    }
    for (const auto& gem : piecesOfKind(objects_.candyList, ObjectKind::GemCandy)) {
        gem->changeColor(grid_.colorList);
    }
}

/// Whether it can be frozen or swallowed.
bool GameMainScene::isLoose(const CandyObject& candy) const {
    return !contains(objects_.countDownList, &candy) && !isWebbed(candy);
}

// Ice spreads only when no snowman has a candy within reach.
void GameMainScene::freezeOneCandy() {
    // At most one candy freezes in a turn. Every snowman adds its candies to the shared list, so a
    // candy within reach of two snowmen is listed twice and is twice as likely to be drawn.
    const auto snowmen = piecesOfKind(objects_.fixedBarrierList, ObjectKind::Snowman);
    std::vector<PieceList<CandyObject>> reaches;
    for (const auto& snowman : snowmen) {
        reaches.push_back(snowManAction(*snowman));
    }
    if (!snowCandidateList_.empty()) {
        CandyObject* candy = drawFrom(snowCandidateList_);
        // reaches and snowmen run in the same order, so the position found in one picks the
        // snowman in the other. The first snowman that reaches the candy plays the animation.
        const auto reach =
            std::ranges::find_if(reaches, [candy](const auto& near) { return contains(near, candy); });
        playThen(*snowmen[reach - reaches.begin()]->getObjectSpine(), "xueren", "xueren_", false);
        freeze(*candy);
    } else {
        for (const auto& ice : piecesOfKind(objects_.fixedBarrierList, ObjectKind::Ice)) {
            fixedIceAction(*ice);
        }
        if (!iceCandidateList_.empty()) {
            freeze(*drawFrom(iceCandidateList_));
        }
    }
    // Both lists are members that are only added to above, so they are emptied here to keep old
    // candidates out of the next turn.
    snowCandidateList_.clear();
    iceCandidateList_.clear();
}

PieceList<CandyObject> GameMainScene::snowManAction(const FixedBarrier& snowman) {
    const std::vector<Cell> square = cellsAround(snowman.getCoord(), 1);
    auto near = piecesWhere(objects_.candyList, [&](const CandyObject& candy) {
        return contains(square, candy.getCoord()) && isLoose(candy);
    });
    // The candies go to two places: the shared list for the draw, and the caller's own copy for
    // finding which snowman reached the one drawn.
    append(snowCandidateList_, near);
    return near;
}

void GameMainScene::fixedIceAction(const FixedBarrier& ice) {
    append(iceCandidateList_, piecesWhere(objects_.candyList, [&](const CandyObject& candy) {
               return candy.getCoord().stepsTo(ice.getCoord()) == 1 && isLoose(candy);
           }));
}

// The ice takes over the candy's cell, so the candy is unlisted and removed before the new barrier
// is made there.
void GameMainScene::freeze(CandyObject& candy) {
    unlistCandy(candy);
    candy.removeFromParent();
    addFixedBarrier(codes::kIce, candy.getCoord());
}

void GameMainScene::moveHobiAction(MoveBarrier& hedgehog, bool anotherRolled) {
    // The cell is kept before anything moves, since the candy rolls to it after the hedgehog has
    // already been given the candy's cell.
    const Cell home = hedgehog.getCoord();
    const auto candidates = piecesWhere(objects_.candyList, [&](const CandyObject& candy) {
        // A candy that another hedgehog has already rolled this turn is left out, as is a webbed
        // one. A hedgehog without a candidate stays put and leaves the flag unchanged.
        return candy.getCoord().stepsTo(home) == 1 && !contains(objects_.rollList, &candy) &&
               !isWebbed(candy);
    });
    if (candidates.empty()) {
        return;
    }
    flags_.isHedgehogMoved = true;
    CandyObject& candy = *objects_.rollList.emplace_back(drawFrom(candidates));
    rollTo(hedgehog, candy.getCoord(), kHedgehogRollTime);
    rollTo(candy, home, kCandyRollTime);

    playEffect("ciweigun");
    SkeletonNode* view = hedgehog.getObjectSpine();
    view->setTimeScale(2);
    playThen(*view, "ciwei1", "ciwei2");
    // The view runs at double speed until the hedgehog arrives, 0.2 + 0.3 = 0.5 s later, and then
    // returns to its normal speed and idle loop.
    view->runAction(act::after(kCurlUpTime + kHedgehogRollTime, [view] {
        view->setTimeScale(1);
        view->setAnimation(0, "ciwei_", true);
    }));

    // All rolls start in the same pass and last equally long, so one hold and one timer serve them
    // all. The turn is released after blackHoleAction, which may have taken a hold of its own by
    // then.
    if (!anotherRolled) {
        holdTurn();
        after(kCurlUpTime + kHedgehogRollTime, [this] {
            blackHoleAction();
            releaseTurn();
        });
    }
}

void GameMainScene::rollTo(ContainerObject& piece, Cell cell, float time) {
    // The piece jumps to its old target before assignCell sets a new one, so the roll starts from
    // its cell even when a fall was cut short.
    piece.setPosition(piece.getMoveToPos());
    assignCell(piece, cell);
    piece.runMotion(act::sequence(act::delay(kCurlUpTime), act::moveTo(time, piece.getMoveToPos())));
}

void GameMainScene::blackHoleAction() {
    if (!flags_.hasBlackHole) {
        return;
    }
    const auto holes = piecesOfKind(objects_.fixedBarrierList, ObjectKind::BlackHole);
    if (!holes.empty()) {
        playEffect("blackhole");
    }
    auto prey = piecesWhere(objects_.candyList, [this](const CandyObject& candy) { return isLoose(candy); });
    std::optional<float> lastFlight;
    // Each hole swallows one candy. takeAtRandom takes it out of prey, so no two holes share one,
    // and with three holes and two loose candies the third goes without.
    for (std::size_t i = 0; i < holes.size() && !prey.empty(); ++i) {
        // The Ref keeps the candy alive after it is unlisted, while swallow still needs it.
        const Ref<CandyObject> candy = takeAtRandom(prey);
        unlistCandy(*candy);
        lastFlight = swallow(*holes[i], *candy);
    }
    // Without a swallowed candy there is no flight to wait for, and the turn is not held.
    if (lastFlight) {
        holdTurn();
        after(*lastFlight, [this] { releaseTurn(); });
    }
}

} // namespace varn
