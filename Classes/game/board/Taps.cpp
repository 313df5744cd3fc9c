// The finger on the board: pressing a group, releasing it, and what a release sets off.

#include "engine/base/Random.h"
#include "engine/input/Listener.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameManager.h"

namespace varn {

using namespace engine;

namespace {

constexpr float kPressedScale = 0.95F;
constexpr int kPressedOpacity = 150;

/// The character is pleased with one blast in this many.
constexpr int kBlastsPerSmile = 15;

void showAs(const PieceList<CandyObject>& candies, float scale, int opacity) {
    for (const auto& candy : candies) {
        candy->setScale(scale);
        candy->changeImageOpacity(opacity);
    }
}

} // namespace

void GameMainScene::touchEvent() {
    auto* listener = addListener<TouchListener>();
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(cellAt(touch.location)); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(cellAt(touch.location)); };
    listener->onCancelled = [this](const Touch&) { onTouchCancelled(); };
}

bool GameMainScene::onTouchBegan(Cell cell) {
    if (!takesTaps()) {
        return false;
    }
    // Taps stay off until the release has been dealt with. touchEndDecline() turns them on again
    // if no turn was set off, and onTouchCancelled() does so if the touch is cut short.
    flags_.isTouchEnabled = false;
    touchedCell_ = cell;
    if (!gameManager().getFlag(flag::kIsBuyItem)) {
        touchedCandy_ = pieceAt(objects_.candyList, cell);
        if (CandyObject* candy = touchedCandy_) {
            pressCandy(*candy);
        }
    }
    return true;
}

void GameMainScene::pressCandy(CandyObject& candy) {
    if (const auto boomGroup = findBoomGroup(candy)) {
        objects_.touchedBoomGroup = objects_.boomGroupList[*boomGroup];
    } else {
        groupColor_ = candy.getCandyColorID();
        recursionDelete(&candy);
        // A lone candy stays out of touchedBoomGroup, so it does not look pressed and tapCandy()
        // passes it by. It is still in tappedGroup, where touchEndDecline() finds it and makes it
        // jiggle.
        if (objects_.tappedGroup.size() > 1) {
            objects_.touchedBoomGroup = objects_.tappedGroup;
        }
    }
    showAs(objects_.touchedBoomGroup, kPressedScale, kPressedOpacity);
}

void GameMainScene::onTouchEnded(Cell cell) {
    flags_.isPropTapped = false;
    // Looked up afresh, so the finger may slide within the pressed group. A special piece has to
    // be released on the cell where the press began.
    touchedCandy_ = pieceAt(objects_.candyList, cell);
    if (gameManager().getFlag(flag::kIsBuyItem)) {
        useBuyItem(cell);
    } else if (CandyObject* candy = touchedCandy_) {
        tapCandy(*candy);
    } else if (cell == touchedCell_) {
        touchProp(cell);
    }
    refreshNowObject();
    // Reads isCandyBlasted to choose the turn, so the flag may be cleared only after this call.
    touchEndDecline();

    const bool smiles = randomInt(1, kBlastsPerSmile) == 1;
    if (smiles && flags_.isCandyBlasted && !flags_.isWinPending && !flags_.isFailShown) {
        cheer(Mood::Pleased);
    }
    flags_.isCandyBlasted = false;
    flags_.isHintAllowed = true;
}

void GameMainScene::tapCandy(CandyObject& candy) {
    flags_.isHintAllowed = false;
    if (!contains(objects_.touchedBoomGroup, &candy)) {
        return;
    }
    if (const auto boomGroup = findBoomGroup(candy)) {
        // Makes runGroupTurn() wait 0.3 seconds before the fall instead of 0.2.
        flags_.isBoomGroupBlasted = true;
        deleteBoomCandy(*boomGroup);
    } else {
        deleteCandy();
    }
}

void GameMainScene::onTouchCancelled() {
    flags_.isTouchEnabled = true;
    flags_.isHintAllowed = true;
    flags_.isCandyBlasted = false;
    releasePressedGroup();
}

void GameMainScene::releasePressedGroup() {
    // The look is restored while the list still names the candies; clearing it first would leave
    // them small and faint.
    showAs(objects_.touchedBoomGroup, 1, kOpaque);
    objects_.touchedBoomGroup.clear();
    objects_.tappedGroup.clear();
    objects_.tappedGroupMoveBarriers.clear();
    objects_.tappedGroupFixedBarriers.clear();
}

std::vector<Cell> GameMainScene::findTapGroup(Cell cell) const {
    if (CandyObject* candy = pieceAt(objects_.candyList, cell)) {
        const auto group = findColourGroup(*candy);
        // A candy needs a second one in its group, but a special piece is a group by itself. A
        // cell with neither ends in the call below with a null piece, which gives an empty result.
        return group.size() > 1 ? cellsOf(group) : std::vector<Cell>{};
    }
    return cellsOf(findPropGroup(pieceAt(objects_.propList, cell)));
}

} // namespace varn
