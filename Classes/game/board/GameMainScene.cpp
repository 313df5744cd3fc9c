/*
 * Starts and ends the level scene and holds the groundwork for the rest of it: geometry, and
 * adding and taking pieces. init() finds the level first, then sets up the screen, the board node
 * and the pieces, and after that turns on touches and updates. A piece is both a child of the
 * board node and an entry in the lists by class. refreshNowObject() builds the combined lists from
 * those, so it has to run again after a change before they are read.
 */
#include "game/board/GameMainScene.h"

#include "game/board/Effects.h"
#include "game/host/DcUtil.h"
#include "game/host/HostBridge.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "varnCore/component/ui/UIManager.h"

#include <cmath>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kSlideRightLevels[] = {30, 41, 54, 64, 81};

/// The goals are on show for this long.
constexpr float kIntroDelay = 2.4F;

/// A level may be left at any moment, and what it was waiting for must not hold up the next.
void clearLevelFlags() {
    for (const auto key : {flag::kIsHaveTeach, flag::kHaveRemoveTeach, flag::kGameWin, flag::kGameOver}) {
        gameManager().setFlag(key, false);
    }
}

} // namespace

bool GameMainScene::init() {
    levelNum_ = runData().getLevelNum();
    const RunDataManager::LevelData* level = findPlayableLevel(levelNum_);
    // Decided before mainScene and the level flags are touched, so a failed start leaves both as
    // they were.
    if (level == nullptr) {
        gameManager().setFlag(flag::kIsMapOrStage, true);
        enterState(GameState::Map);
        return false;
    }
    if (!BaseScene::init()) {
        return false;
    }
    mainScene = this;
    clearLevelFlags();
    marginX_ = gameManager().getReduceScreenSize().width;
    marginY_ = gameManager().getReduceScreenSize().height;
    slideRight_ = std::ranges::count(kSlideRightLevels, levelNum_) > 0;
    // The moves left are kept in the run data, where getMovesLeft() reads them back.
    runData().setTempTarget(level->moveCount);

    // The order counts: formGameUI() looks up the form started here, attachBoard() searches that
    // form for the board's holder, and addPiece() needs the board node.
    UIManager::getInstance()->initUISystem(this);
    UIManager::getInstance()->runWithFormByName("stage");
    HostBridge::showBanner();
    formGameUI(*level);
    playMusic(Music::Level);
    attachBoard();
    DcUtil::startLevel(levelNum_);

    loadObject(*level);
    judgeAndStoreBoomCandy();
    blinkManyProp();
    touchEvent();
    scheduleUpdate();
    // clearLevelFlags() lowered this flag above, so it is up only if a later step of init() raised
    // it.
    if (!gameManager().getFlag(flag::kIsHaveTeach)) {
        after(kIntroDelay, [this] { runIntro(); });
    }
    return true;
}

void GameMainScene::attachBoard() {
    boardNode_ = makeRef<Node>();
    if (UIBase* overlay = findElement("or46")) {
        overlay->setVisible(false);
    }
    if (UIBase* holder = findElement("tb5")) {
        holder->addChild(boardNode_);
    } else {
        // Without a holder the board hangs on the scene itself, shifted by the same margins that
        // cellAt() subtracts.
        boardNode_->setPosition(marginX_, marginY_);
        addChild(boardNode_, -1);
    }
}

void GameMainScene::onExit() {
    // stopThunder() has to shorten the list on each call, or this loop would not end.
    while (!thunderSounds_.empty()) {
        stopThunder();
    }
    gameManager().clearControl();
    // If another level has already taken over mainScene, the flags are that level's and must stay.
    if (mainScene == this) {
        clearLevelFlags();
    }
    BaseScene::onExit();
}

void GameMainScene::update(float dt) {
    updateBatches(dt);
    updateHint(dt);
    updateTutorial();
    updateCountDownGift(dt);
}

void GameMainScene::after(float seconds, std::function<void()> step) {
    GameManager::doDelayFuction(this, seconds, std::move(step));
}

int GameMainScene::getMovesLeft() const {
    return runData().getTempTarget();
}

// Geometry

Vec2 GameMainScene::cellCentre(Cell cell) const {
    // Column 0 is centred on originX, but row 0 one cell above originY. With the origin at (10,
    // 20) and cells of 70, cell (2, 1) is centred at (150, 160).
    return Vec2{grid_.originX, grid_.originY} + Vec2{cell.x * grid_.cellSize, (cell.y + 1) * grid_.cellSize};
}

Vec2 GameMainScene::screenPointOf(Cell cell) const {
    return boardNode_->convertToWorldSpace(cellCentre(cell));
}

// The inverse of cellCentre(). Columns round up and rows down because only rows have the extra
// cell in their offset. With no margins, the origin at 0, cells of 70 and a half cell of 35, a tap
// at (150, 150) gives 115 / 70 both ways, hence cell (2, 1). A tap off the board gives a cell
// outside it, which isInside() can tell.
Cell GameMainScene::cellAt(Vec2 screenPoint) const {
    const float x = std::trunc(screenPoint.x) - marginX_ - grid_.originX - kHalfCell;
    const float y = std::trunc(screenPoint.y) - marginY_ - grid_.originY - kHalfCell;
    return {static_cast<int>(std::ceil(x / kCellSize)), static_cast<int>(std::floor(y / kCellSize))};
}

/// On the board node: midway between the screen's sides, and that high above its bottom edge.
Vec2 GameMainScene::centredAt(float screenHeight) const {
    return {designCentre().x, screenHeight - marginY_};
}

bool GameMainScene::isInside(Cell cell) const {
    return cell.x >= 0 && cell.x < grid_.width && cell.y >= 0 && cell.y < grid_.height;
}

// Adding and taking pieces

void GameMainScene::refreshNowObject() {
    auto& movable = objects_.movableList;
    movable.clear();
    append(movable, objects_.candyList);
    append(movable, objects_.propList);
    append(movable, objects_.moveBarrierList);

    auto& all = objects_.allObjectList;
    // webbedList is left out: its candies and special pieces are in movableList already, and its
    // barriers come from the two webbed lists below.
    all = movable;
    append(all, objects_.fixedBarrierList);
    append(all, objects_.webList);
    append(all, objects_.webbedFixedBarrierList);
    append(all, objects_.webbedMoveBarrierList);
    append(all, objects_.bubbleList);
}

/// Its node has yet to get there.
void GameMainScene::assignCell(ContainerObject& piece, Cell cell) const {
    piece.setCoord(cell);
    piece.setMoveToPos(cellCentre(cell));
    piece.setLocalZOrder(pieceZ(cell.y));
}

template <class T>
T* GameMainScene::addPiece(PieceList<T>& list, T* piece, Cell cell, int z) {
    assignCell(*piece, cell);
    piece->setPosition(piece->getMoveToPos());
    // This z replaces the one that assignCell() set, which puts layers and black holes in front of
    // ordinary pieces: in row 4 a layer gets 204, a candy 7.
    boardNode_->addChild(piece, z);
    list.emplace_back(piece);
    return piece;
}

CandyObject* GameMainScene::addCandy(int code, Cell cell) {
    return addPiece(objects_.candyList, CandyObject::create(code), cell, pieceZ(cell.y));
}

PropObject* GameMainScene::addProp(int code, Cell cell) {
    return addPiece(objects_.propList, PropObject::create(code), cell, pieceZ(cell.y));
}

MoveBarrier* GameMainScene::addMoveBarrier(int code, Cell cell) {
    // Only ever raised here, so it stays up after the last animal or fruit has gone.
    flags_.hasCollectables |= kindOf(code) == ObjectKind::Animal || kindOf(code) == ObjectKind::Fruit;
    return addPiece(objects_.moveBarrierList, MoveBarrier::create(code), cell, pieceZ(cell.y));
}

FixedBarrier* GameMainScene::addFixedBarrier(int code, Cell cell) {
    constexpr int kBlackHoleZ = 300;
    const int z = code == codes::kBlackHole ? kBlackHoleZ : pieceZ(cell.y);
    return addPiece(objects_.fixedBarrierList, FixedBarrier::create(code), cell, z);
}

AppendObject* GameMainScene::addLayer(int code, Cell cell) {
    auto& list = code == codes::kWeb ? objects_.webList : objects_.bubbleList;
    return addPiece(list, AppendObject::create(code, kNoColour), cell, layerZ(cell.y));
}

void GameMainScene::addCounter(CandyObject& candy) {
    candy.addCounter();
    // The candy is now in two lists, and unlistCandy() has to take it out of both.
    objects_.countDownList.emplace_back(&candy);
}

int GameMainScene::drawColour() const {
    return grid_.colorList.empty() ? Tools::randomBelow(kColourCount) : drawFrom(grid_.colorList);
}

// The two lists are parallel: a code and its cell share an index, so they must grow together.
void GameMainScene::collect(int code, Cell cell) {
    collectedCodeList_.push_back(code);
    collectedCellList_.push_back(cell);
}

void GameMainScene::collect(const ContainerObject& piece) {
    collect(piece.getObjectType(), piece.getCoord());
}

void GameMainScene::unlistCandy(CandyObject& candy) {
    unlist(objects_.countDownList, &candy);
    unlist(objects_.candyList, &candy);
}

// The candy's node stays until its effect is over, but the rules are done with it.
void GameMainScene::takeCandy(CandyObject& candy) {
    collect(candy);
    // Without this entry FallPlan would take the vacated cell for a wall, and nothing would fall
    // into it.
    grid_.emptyCellList.push_back(candy.getCoord());
    unlistCandy(candy);
}

} // namespace varn
