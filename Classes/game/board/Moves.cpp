// Seeing that the player has a move: the idle hint and the reshuffle.

#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

namespace varn {

using namespace engine;

namespace {

constexpr float kHintInterval = 6;
constexpr float kReshuffleTime = 0.8F;

constexpr Vec2 kShuffleLift{20, 128};
constexpr float kLiftTime = 0.2F;
constexpr float kShuffleSpeed = 1000;

// Cells without a candy from the given list read as kNoColour. canShuffleIntoMove uses this to
// tell which places take part in a shuffle.
CellGrid<int> mapColours(const PieceList<CandyObject>& candies) {
    CellGrid<int> colours(kNoColour);
    for (const auto& candy : candies) {
        colours.set(candy->getCoord(), candy->getCandyColorID());
    }
    return colours;
}

template <class Test>
bool anyNeighbour(const ContainerObject& piece, Test test) {
    return std::ranges::any_of(piece.getCoord().neighbours(), test);
}

} // namespace

void GameMainScene::updateHint(float dt) {
    if (!flags_.isPlaying || flags_.isFiringAddedProps) {
        return;
    }
    // While hints are not allowed the timer is set back to zero, so a full 6 s must pass
    // afterwards. The early return above leaves it as it was, so a pause in play does not lose the
    // time gathered.
    hintTimer_ = flags_.isHintAllowed ? hintTimer_ + dt : 0;
    if (hintTimer_ >= kHintInterval) {
        hintTimer_ = 0;
        judgeHintCandy();
    }
}

void GameMainScene::judgeHintCandy() {
    for (const auto& candy : objects_.candyList) {
        detectionHintCandy(candy);
        // The exchange empties hintGroup for the next candy. The first group of two or more blinks
        // and ends the search, so one hint shows one group.
        const auto group = std::exchange(objects_.hintGroup, {});
        if (group.size() > 1) {
            std::ranges::for_each(group, [](const auto& member) { member->blinkCandy(); });
            playEffect("Tip");
            return;
        }
    }
}

void GameMainScene::detectionHintCandy(CandyObject* candy) {
    objects_.hintGroup = findColourGroup(*candy);
}

// There is a move when two neighbouring candies share a colour or when some prop is not webbed.
// Webbed candies count for the colour test, as they do in canShuffleIntoMove.
bool GameMainScene::offersMove() const {
    const CellGrid<int> colours = mapColours(objects_.candyList);
    const auto hasTwin = [&](const auto& candy) {
        return anyNeighbour(*candy, [&](Cell cell) { return colours.get(cell) == candy->getCandyColorID(); });
    };
    return std::ranges::any_of(objects_.candyList, hasTwin) ||
           std::ranges::any_of(objects_.propList, [this](const auto& piece) { return !isWebbed(*piece); });
}

// A webbed candy stays where it is, but may still be one of the two.
bool GameMainScene::canShuffleIntoMove() const {
    const auto shuffled = getUnwebbedCandies();
    const CellGrid<int> places = mapColours(shuffled);
    // The colour indexes this array, so each shuffled candy must have a colour from 0 to
    // kColourCount - 1.
    std::array<int, kColourCount> supply{};
    for (const auto& candy : shuffled) {
        ++supply[candy->getCandyColorID()];
    }
    const bool hasTwoAlike = std::ranges::max(supply) > 1;

    return std::ranges::any_of(objects_.candyList, [&](const auto& candy) {
        // A webbed candy needs one loose candy of its own colour, since it cannot move to meet
        // another. For a loose one any equal pair will do, because the pair can be dealt to this
        // place and the one beside it.
        const bool hasPartner = isWebbed(*candy) ? supply[candy->getCandyColorID()] > 0 : hasTwoAlike;
        return hasPartner && anyNeighbour(*candy, [&](Cell cell) { return places.get(cell) != kNoColour; });
    });
}

/// True when it had to reshuffle.
bool GameMainScene::judgeIsNoTouchCandy() {
    if (offersMove()) {
        return false;
    }
    refreshAllCandy();
    return true;
}

/// Hands the board back to the player after `wait`, or after the reshuffle that it needs first.
void GameMainScene::offerMove(float wait) {
    // The reshuffle time replaces the given wait and is not added to it: a wait of 0.3 s becomes
    // 0.8 s.
    wait = judgeIsNoTouchCandy() ? kReshuffleTime : wait;
    if (wait > 0) {
        after(wait, [this] { flags_.isTouchEnabled = true; });
    } else {
        flags_.isTouchEnabled = true;
    }
}

void GameMainScene::refreshAllCandy() {
    const auto candies = getUnwebbedCandies();
    const std::vector<Cell> places = cellsOf(candies);
    // Worked out before the loop, this keeps it from running forever on a board that no order of
    // the candies can help. Such a board is dealt once and left as it falls.
    const bool mustOfferMove = canShuffleIntoMove();
    do {
        // Each try starts from a full copy of the places and takes one away per candy, so no two
        // candies share a cell. assignCell changes the cells that offersMove reads, while the
        // pictures move only after the loop.
        std::vector<Cell> left = places;
        for (const auto& candy : candies) {
            assignCell(*candy, takeAtRandom(left));
        }
    } while (mustOfferMove && !offersMove());

    for (const auto& candy : candies) {
        // The time comes from the distance before the lift, so 500 units take 0.5 s. Motion and
        // scaling use the same two durations and end together.
        const float time = distanceBetween(candy->getPosition(), candy->getMoveToPos()) / kShuffleSpeed;
        candy->runMotion(
            act::sequence(act::moveBy(kLiftTime, kShuffleLift), act::moveTo(time, candy->getMoveToPos())));
        // Apart from the motion, which an early fall may replace.
        candy->runAction(act::sequence(act::scaleTo(kLiftTime, 1.2F), act::scaleTo(time, 1)));
    }
    judgeAndStoreBoomCandy();
}

} // namespace varn
