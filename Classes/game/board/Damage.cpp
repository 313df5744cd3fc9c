// Which hits reach which obstacles and layers, and what the board does when one breaks.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

namespace varn {

using namespace engine;

namespace {

constexpr int kBubblesPerBottle = 3;
constexpr float kBubbleSpeed = 800;

} // namespace

// A sweep only queues the piece here, and hitSwept takes the life when the roller arrives. Other
// hits take it at once. Callers therefore must not expect a lower life after a sweep hit.
void GameMainScene::dealHit(ContainerObject& piece, Hit hit) {
    if (hit == Hit::Sweep) {
        objects_.weederQueue.emplace_back(&piece);
    } else {
        piece.changeLife();
    }
}

// Layers

void GameMainScene::deleteLayers(Area area, Hit hit) {
    deleteAppend(area, hit);
    deleteChain(area, hit);
}

void GameMainScene::deleteAppend(Area area, Hit hit) {
    for (const auto& bubble : piecesIn(objects_.bubbleList, area)) {
        collect(*bubble);
        dealHit(*bubble, hit);
        unlist(objects_.bubbleList, bubble.get());
    }
}

void GameMainScene::deleteChain(Area area, Hit hit) {
    for (const auto& web : piecesIn(objects_.webList, area)) {
        const Cell cell = web->getCoord();
        if (hit == Hit::Now) {
            playEffect("brick1");
        }
        collect(*web);
        dealHit(*web, hit);
        grid_.openCellList.push_back(cell);
        // A barrier under the web moves to the open list and can be hit from now on, even by the
        // rest of the same strike.
        movePieceAt(cell, objects_.webbedMoveBarrierList, objects_.moveBarrierList);
        movePieceAt(cell, objects_.webbedFixedBarrierList, objects_.fixedBarrierList);
        unlist(objects_.webbedList, pieceAt(objects_.webbedList, cell));
        unlist(objects_.webList, web.get());
    }
}

void GameMainScene::deleteBarriers(Area area, Hit hit) {
    deleteMoveBarrier(area, hit);
    deleteFixedBarrier(area, hit);
}

// Move barriers

void GameMainScene::deleteMoveBarrier(MoveBarrier& barrier, int groupColour) {
    // The order of the tests matters: changeLife takes a life as it answers, so it may run only
    // for a listed barrier that a click can clear. One that is already broken is no longer listed
    // and is passed over.
    if (contains(objects_.moveBarrierList, &barrier) && barrier.getIsCanClickClear() &&
        barrier.changeLife(groupColour) && barrier.getLife() == 0) {
        flags_.isMoveBarrierBroken = true;
        breakMoveBarrier(barrier);
    }
}

void GameMainScene::deleteMoveBarrier(Area area, Hit hit) {
    for (const auto& barrier : piecesIn(objects_.moveBarrierList, area)) {
        if (!barrier->getIsCanClear()) {
            continue;
        }
        // The goal is counted now, and a barrier on its last life leaves the list, so later hits
        // of this turn miss it. Its remains wait for hitSweptMoveBarrier. With two lives it stays
        // listed.
        if (hit == Hit::Sweep) {
            collect(*barrier);
            if (barrier->getLife() == 1) {
                unlist(objects_.moveBarrierList, barrier.get());
            }
        } else if (barrier->getLife() == 1) {
            // The life is tested before dealHit takes it, so 1 means that this hit is the last.
            breakMoveBarrier(*barrier);
        }
        dealHit(*barrier, hit);
    }
}

void GameMainScene::breakMoveBarrier(MoveBarrier& barrier) {
    leaveRemains(barrier);
    collect(barrier);
    unlist(objects_.moveBarrierList, &barrier);
}

void GameMainScene::leaveRemains(const MoveBarrier& barrier) {
    if (barrier.getKind() == ObjectKind::Jar) {
        // A broken jar doesn't report its cell as empty, because its item is going to appear
        // there.
        promiseJarItem(barrier.getCoord());
        return;
    }
    if (barrier.getKind() == ObjectKind::SodaBottle) {
        createNewBubbleAction(barrier.getCoord());
    }
    grid_.emptyCellList.push_back(barrier.getCoord());
}

// The item is drawn now but placed later. The list of promises remembers it in the meantime.
void GameMainScene::promiseJarItem(Cell cell) {
    flags_.isJarBroken = true;
    const JarItem item{cell, drawFrom(grid_.dropPool)};
    promisedJarItems_.push_back(item);
    after(kJarItemDelay, [this, item] { placeJarItem(item); });
}

void GameMainScene::placeJarItem(JarItem item) {
    // Erasing the promise as it is kept means that an item is placed once. If the promise has left
    // the list before the timer fires, nothing happens.
    if (std::erase(promisedJarItems_, item) > 0) {
        spawn(item.code, item.cell);
    }
}

void GameMainScene::createNewBubbleAction(Cell cell) {
    std::vector<Cell> candidates = grid_.playableCellList;
    // Bubbles avoid immune cells, webs and cells that have a bubble. If fewer than three cells
    // remain, fewer bubbles are made.
    std::erase_if(candidates, [this](Cell candidate) {
        return contains(grid_.immuneCellList, candidate) || pieceAt(objects_.webList, candidate) != nullptr ||
               pieceAt(objects_.bubbleList, candidate) != nullptr;
    });
    for (int i = 0; i < kBubblesPerBottle && !candidates.empty(); ++i) {
        AppendObject* bubble = addLayer(codes::kBubble, takeAtRandom(candidates));
        // Read before the bubble is set back to the bottle, from where it flies to this place. A
        // distance of 400 takes half a second.
        const Vec2 target = bubble->getMoveToPos();
        bubble->setPosition(cellCentre(cell));
        bubble->runMotion(
            act::sequence(act::moveTo(distanceBetween(cellCentre(cell), target) / kBubbleSpeed, target),
                          act::call([bubble] { bubble->playReaction(); })));
    }
}

// Fixed barriers

void GameMainScene::deleteFixedBarrier(FixedBarrier& barrier, int groupColour) {
    if (!contains(objects_.fixedBarrierList, &barrier)) {
        return;
    }
    // A hit on one part of a big box counts against the main barrier, which holds the life for the
    // parts.
    FixedBarrier& target = barrier.getMain();
    if (target.getKind() == ObjectKind::Bone) {
        const int colour = colourOf(target.getObjectType());
        // A bone without a colour answers to any group, a coloured one only to a group of its own
        // colour.
        if (colour == kNoColour || colour == groupColour) {
            hitBone(target, Hit::Now);
        }
    } else if (target.getIsCanClickClear() && target.changeLife(groupColour)) {
        countFixedHit(target, target.getLife(), target.getCoord());
    }
}

void GameMainScene::deleteFixedBarrier(Area area, Hit hit) {
    for (const auto& barrier : piecesIn(objects_.fixedBarrierList, area)) {
        // A line may cross two cells of a big box that the first hit has already broken.
        if (contains(objects_.fixedBarrierList, barrier.get())) {
            blastFixedBarrier(*barrier, hit);
        }
    }
}

void GameMainScene::blastFixedBarrier(FixedBarrier& barrier, Hit hit) {
    FixedBarrier& target = barrier.getMain();
    if (target.getKind() == ObjectKind::Bone) {
        hitBone(target, hit);
    } else if (target.getIsCanClear() && hit == Hit::Sweep) {
        // The weeder life runs ahead of the real one: it decides now about goals and breaking,
        // while the real life falls in hitSweptFixedBarrier. The part that was hit is queued, not
        // the main barrier, so that the hit comes when the roller is at that part's cell.
        target.changeWeederLife();
        countFixedHit(target, target.getWeederLife(), barrier.getCoord());
        dealHit(barrier, hit);
    } else if (target.getIsCanClear()) {
        target.changeLife();
        countFixedHit(target, target.getLife(), target.getCoord());
    }
}

// A bone loses no life here or in hitSweptFixedBarrier: each hit counts for the goal and makes it
// react, and it stays on the board.
void GameMainScene::hitBone(FixedBarrier& bone, Hit hit) {
    collect(codes::kBone, bone.getCoord());
    if (hit == Hit::Sweep) {
        dealHit(bone, hit);
    } else {
        bone.playReaction();
    }
}

// Every hit on a big box counts for the goals; of any other barrier, only the last.
void GameMainScene::countFixedHit(FixedBarrier& barrier, int lifeLeft, Cell hitCell) {
    // With 2 lives left a big box is counted and ice is not; at 0 both are counted, and then
    // broken.
    if (lifeLeft == 0 || barrier.getKind() == ObjectKind::BigBox) {
        collect(goalCodeOf(barrier.getObjectType()), hitCell);
    }
    if (lifeLeft == 0) {
        breakFixedBarrier(barrier);
    }
}

// Expects the main barrier, as the parts are found by comparing their getMain with it. Given
// another part, it would find none.
void GameMainScene::breakFixedBarrier(FixedBarrier& barrier) {
    flags_.iceBrokenThisTurn |= barrier.getKind() == ObjectKind::Ice;
    const auto belongs = [&barrier](FixedBarrier& part) { return &part.getMain() == &barrier; };

    // A web over another cell of a big box goes with the box.
    for (const auto& part : piecesWhere(objects_.webbedFixedBarrierList, belongs)) {
        deleteChain(Area::single(part->getCoord()));
    }
    // Has to follow the loop above: deleteChain has moved the webbed parts to this list, so their
    // cells are freed here with the others.
    for (const auto& part : piecesWhere(objects_.fixedBarrierList, belongs)) {
        grid_.emptyCellList.push_back(part->getCoord());
        unlist(objects_.fixedBarrierList, part.get());
    }
}

} // namespace varn
