// Groups of candies: finding them, blasting them, and the special piece that a large one leaves.

#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

namespace varn {

using namespace engine;

namespace {

/// What a group of at least `size` candies leaves, and the frames that foretell it.
struct Reward {
    std::size_t size;
    int code;
    int hintFrames;
};

// Must stay sorted from large to small, because findReward takes the first row that fits. A group
// of 8 fails 10 and gets the ball, and a group of 4 gets nothing. In the opposite order every
// group from 5 up would get the row line.
constexpr Reward kRewards[] = {
    {10, codes::kFlower, 30},
    {7, codes::kBall, 24},
    {6, codes::kColumnLine, 18},
    {5, codes::kRowLine, 12},
};

constexpr int kSparksZ = 10;
constexpr int kMergingZ = 350;
constexpr int kBurstZ = 400;
constexpr int kNewPropLift = 12;
constexpr int kBurstVariants = 3;

const Reward* findReward(std::size_t groupSize) {
    const auto* reward = std::ranges::find_if(kRewards, [&](const Reward& r) { return groupSize >= r.size; });
    return reward != std::end(kRewards) ? reward : nullptr;
}

auto hasColour(int colour) {
    // The colour is copied, so the test does not depend on the caller's variable.
    return [colour](const CandyObject& candy) { return candy.getCandyColorID() == colour; };
}

/// The plain big box takes a hit from every candy that touches it, any other barrier one from the group.
template <class Barrier>
void noteNeighbour(PieceList<Barrier>& neighbours, Barrier* barrier) {
    // Null means that the cell holds no such barrier. Repeated entries are how several hits are
    // stored: a big box touched three times is listed three times, and hitNeighbours then hits it
    // once for each entry.
    if (barrier != nullptr &&
        (goalCodeOf(barrier->getObjectType()) == codes::kBigBoxPart || !contains(neighbours, barrier))) {
        neighbours.emplace_back(barrier);
    }
}

} // namespace

// Searching

PieceList<CandyObject> GameMainScene::findColourGroup(CandyObject& candy) const {
    PieceList<CandyObject> group;
    // Uses the candy's own colour and a local list, so it can be called without disturbing
    // groupColor_ or the stored groups.
    growGroup(group, &candy, objects_.candyList, hasColour(candy.getCandyColorID()));
    return group;
}

// Compares with groupColor_ instead of the colour of the candy passed in, so the caller must set
// that first. Barriers next to the group are noted while it grows. The lists are not emptied here.
void GameMainScene::searchGroup(CandyObject* candy, PieceList<CandyObject>& group,
                                PieceList<MoveBarrier>& moveBarriers,
                                PieceList<FixedBarrier>& fixedBarriers) const {
    growGroup(group, candy, objects_.candyList, hasColour(groupColor_), [&](Cell neighbour) {
        noteNeighbour(moveBarriers, pieceAt(objects_.moveBarrierList, neighbour));
        noteNeighbour(fixedBarriers, pieceAt(objects_.fixedBarrierList, neighbour));
    });
}

// Fills the three lists that deleteCandy works through, so it has to run before it.
void GameMainScene::recursionDelete(CandyObject* candy) {
    searchGroup(candy, objects_.tappedGroup, objects_.tappedGroupMoveBarriers,
                objects_.tappedGroupFixedBarriers);
}

// Fills the scan lists, which serve as scratch space for judgeAndStoreBoomCandy and are emptied
// after each group.
void GameMainScene::detectionBoomProp(CandyObject* candy) {
    searchGroup(candy, objects_.scanGroup, objects_.scanMoveBarriers, objects_.scanFixedBarriers);
}

void GameMainScene::judgeAndStoreBoomCandy() {
    forgetBoomGroups();
    CellGrid<bool> scanned;
    for (const auto& candy : objects_.candyList) {
        // The whole group is marked when its first candy is found, so a group of seven is searched
        // and stored once instead of seven times.
        if (scanned.get(candy->getCoord())) {
            continue;
        }
        groupColor_ = candy->getCandyColorID();
        detectionBoomProp(candy);
        const Reward* reward = findReward(objects_.scanGroup.size());
        for (const auto& member : objects_.scanGroup) {
            scanned.set(member->getCoord(), true);
            // Groups too small for a reward get 0, which replaces a hint left from an earlier,
            // larger group.
            member->changeImage(reward != nullptr ? reward->hintFrames : 0);
        }
        if (reward != nullptr) {
            // The three lists grow together, so one index finds a group and its barriers in all of
            // them.
            objects_.boomGroupList.push_back(objects_.scanGroup);
            objects_.boomGroupMoveBarrierList.push_back(objects_.scanMoveBarriers);
            objects_.boomGroupFixedBarrierList.push_back(objects_.scanFixedBarriers);
        }
        objects_.scanGroup.clear();
        objects_.scanMoveBarriers.clear();
        objects_.scanFixedBarriers.clear();
    }
}

// Emptied together to keep the indexes matching. An index from findBoomGroup means nothing after
// this.
void GameMainScene::forgetBoomGroups() {
    objects_.boomGroupList.clear();
    objects_.boomGroupMoveBarrierList.clear();
    objects_.boomGroupFixedBarrierList.clear();
}

std::optional<std::size_t> GameMainScene::findBoomGroup(const CandyObject& candy) const {
    for (std::size_t i = 0; i < objects_.boomGroupList.size(); ++i) {
        if (contains(objects_.boomGroupList[i], &candy)) {
            return i;
        }
    }
    return std::nullopt;
}

// Gives 0 when no special piece is due. The flower alone comes in colours: ten candies of colour 2
// give kFlower + 2, while seven of them give plain kBall.
int GameMainScene::propLeftBy(std::size_t groupSize, int colour) {
    const Reward* reward = findReward(groupSize);
    if (reward == nullptr) {
        return 0;
    }
    return reward->code + (reward->code == codes::kFlower ? colour : 0);
}

// Blasting

void GameMainScene::deleteCandy() {
    flags_.isCandyBlasted = true;
    progressControl(std::ssize(objects_.tappedGroup) - 1, Removal::Group);
    for (const auto& candy : objects_.tappedGroup) {
        takeCandy(*candy);
        createDeleSpine(candy->getCoord(), candy->getObjectType());
        candy->changeLife();
        hitLayersOf(*candy);
    }
    playEffect("Eraser");
    // Runs once for the whole group, after its candies, because the barrier lists already hold the
    // number of hits due.
    hitNeighbours(objects_.tappedGroupMoveBarriers, objects_.tappedGroupFixedBarriers);
}

// Needs an index from findBoomGroup and touchedCandy_ within that group, since only the touched
// candy leaves the special piece. The group is used by reference until the end, so the stored
// groups must not be cleared in between.
void GameMainScene::deleteBoomCandy(std::size_t groupIndex) {
    const PieceList<CandyObject>& group = objects_.boomGroupList[groupIndex];
    flags_.isCandyBlasted = true;
    progressControl(std::ssize(group) - 1, Removal::Group);

    const int code = propLeftBy(group.size(), touchedCandy_->getCandyColorID());
    for (const auto& candy : group) {
        hitLayersOf(*candy);
        mergeIntoProp(*candy, code);
    }
    // The candies are already unlisted, but the stored group still holds them and their codes can
    // be counted.
    countMergedCandies(group);
    hitNeighbours(objects_.boomGroupMoveBarrierList[groupIndex],
                  objects_.boomGroupFixedBarrierList[groupIndex]);
}

void GameMainScene::mergeIntoProp(CandyObject& candy, int propCode) {
    constexpr float kStepTime = 0.1F;
    const Cell target = touchedCandy_->getCoord();
    const bool isTapped = &candy == touchedCandy_;
    if (!isTapped) {
        candy.setLocalZOrder(kMergingZ);
        // The touched candy's cell is not reported as empty, because the special piece will take
        // it.
        grid_.emptyCellList.push_back(candy.getCoord());
    }
    // Takes the candy out of play at once, while its node stays on screen for the animation.
    unlistCandy(candy);

    auto lightUp = act::call([&candy, isTapped] {
        // The other candies were raised before, but the touched one is raised only here, after its
        // first step.
        candy.setLocalZOrder(kMergingZ);
        candy.openLight();
        if (isTapped) {
            playEffect("Item");
        }
    });
    // Runs after two steps of 0.1 seconds, when the candies have met, and before the touched candy
    // removes itself. The code and cell are copied, as touchedCandy_ may have changed by then. The
    // other candies pass null in this place.
    auto leaveProp = isTapped ? act::call([this, propCode, target] { makeProp(propCode, target); }) : nullptr;
    candy.runMotion(act::sequence(act::scaleTo(kStepTime, 1.2F), std::move(lightUp),
                                  act::moveTo(kStepTime, cellCentre(target)), std::move(leaveProp),
                                  act::removeSelf()));
}

void GameMainScene::makeProp(int code, Cell cell) {
    PropObject* prop = addProp(code, cell);
    prop->setTag(PropObject::kCollectTag);
    // Twelve above the usual order for the row.
    prop->setLocalZOrder(pieceZ(cell.y) + kNewPropLift);
    playOnce(*prop, Skeleton::PropBirth, "shengchengdaoju");
    addParticles(*prop, "CreatItem");
}

void GameMainScene::hitLayersOf(const CandyObject& candy) {
    deleteChain(Area::single(candy.getCoord()));
    // Pieces of the candy class that are of another kind have only their chain hit.
    if (candy.getKind() == ObjectKind::Candy) {
        deleteAppend(Area::single(candy.getCoord()));
    }
}

void GameMainScene::hitNeighbours(const PieceList<MoveBarrier>& moveBarriers,
                                  const PieceList<FixedBarrier>& fixedBarriers) {
    // The barriers get the touched candy's colour, so touchedCandy_ must still be valid after the
    // group has been blasted or merged.
    const int colour = touchedCandy_->getCandyColorID();
    for (const auto& barrier : moveBarriers) {
        deleteMoveBarrier(*barrier, colour);
    }
    for (const auto& barrier : fixedBarriers) {
        deleteFixedBarrier(*barrier, colour);
    }
}

void GameMainScene::createDeleSpine(Cell cell, int code) {
    // Picks one of three bursts, so the name is the colour's name followed by 01, 02 or 03. Codes
    // outside the candy class get only the sparks.
    const int variant = varnCore::Tools::randomBelow(kBurstVariants) + 1;
    if (infoOf(code).pieceClass == PieceClass::Candy) {
        const std::string burst = std::string(colourName(colourOf(code))) + "0" + std::to_string(variant);
        addParticles(*boardNode_, burst, cellCentre(cell), kBurstZ);
    }
    addParticles(*boardNode_, "baozhalizi", cellCentre(cell), kSparksZ);
}

} // namespace varn
