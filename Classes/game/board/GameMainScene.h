#pragma once

#include "game/board/Cell.h"
#include "game/board/PieceList.h"
#include "game/board/pieces/AppendObject.h"
#include "game/board/pieces/CandyObject.h"
#include "game/board/pieces/FixedBarrier.h"
#include "game/board/pieces/MoveBarrier.h"
#include "game/board/pieces/PropObject.h"
#include "game/state/Booster.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/ui/BaseScene.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varnCore {
class UIBase;
class UILabelFNT;
class UIProgressBar;
} // namespace varnCore

namespace varn {

/// The level scene. It builds the board of the current level and plays it: a tap changes the lists at once,
/// and a chain of the scene's own delayed calls then lets the effects play, the pieces fall and the obstacles
/// act, until endTurn() spends the move.
///
/// Each group of private functions below is defined in the file that its heading names.
class GameMainScene : public varnCore::CreateT<GameMainScene, varnCore::BaseScene> {
public:
    /// The board's shape, and what drops into it.
    struct GameRuningData {
        int width = 0;
        int height = 0;
        int cellSize = kCellSize;
        float originX = 0;
        float originY = 0;

        /// Per column, the only code that drops into it; 0 leaves it to the spawn pool.
        std::vector<int> topHoleList;
        std::vector<int> spawnPool;
        std::vector<int> colorList;
        /// What a broken jar may leave.
        std::vector<int> dropPool;

        std::vector<Cell> playableCellList;
        /// The playable cells that are not under a web.
        std::vector<Cell> openCellList;
        /// Those of snowmen, black holes and bones.
        std::vector<Cell> immuneCellList;

        /// The outermost playable cells of each column and row, and the unplayable ones between them.
        std::vector<Cell> colTopList;
        std::vector<Cell> colBottomList;
        std::vector<Cell> rowLeftList;
        std::vector<Cell> rowRightList;
        std::vector<Cell> colHoleList;
        std::vector<Cell> rowHoleList;

        /// Emptied since the last gravity step.
        std::vector<Cell> emptyCellList;
        /// The cells that the running gravity step refills.
        std::vector<Cell> fallScratchList;
    };

    /// The pieces, by class and by what is being done with them.
    struct GameObjectData {
        // What is on the board. Candies and special pieces are listed with or without a web; a barrier under
        // one is in a list of its own.
        PieceList<CandyObject> candyList;
        PieceList<PropObject> propList;
        PieceList<MoveBarrier> moveBarrierList;
        PieceList<FixedBarrier> fixedBarrierList;
        PieceList<MoveBarrier> webbedMoveBarrierList;
        PieceList<FixedBarrier> webbedFixedBarrierList;
        PieceList<AppendObject> bubbleList;
        PieceList<AppendObject> webList;

        /// The piece under each web, in the order of webList.
        PieceList<ContainerObject> webbedList;
        PieceList<CandyObject> countDownList;
        /// The four pieces of each fruit, and of those fruits that have yet to be collected.
        std::array<PieceList<MoveBarrier>, kFruitCount> fruitLists;
        std::array<PieceList<MoveBarrier>, kFruitCount> fruitGroupList;

        // Rebuilt by refreshNowObject().
        PieceList<ContainerObject> allObjectList;
        PieceList<ContainerObject> movableList;

        // Groups of candies, each with the barriers next to it. A boom group has five candies or more.
        PieceList<CandyObject> tappedGroup;
        PieceList<MoveBarrier> tappedGroupMoveBarriers;
        PieceList<FixedBarrier> tappedGroupFixedBarriers;
        PieceList<CandyObject> scanGroup;
        PieceList<MoveBarrier> scanMoveBarriers;
        PieceList<FixedBarrier> scanFixedBarriers;
        std::vector<PieceList<CandyObject>> boomGroupList;
        std::vector<PieceList<MoveBarrier>> boomGroupMoveBarrierList;
        std::vector<PieceList<FixedBarrier>> boomGroupFixedBarrierList;
        /// The group that looks pressed, whatever its size.
        PieceList<CandyObject> touchedBoomGroup;
        PieceList<CandyObject> hintGroup;

        /// The special pieces that touch the tapped one.
        PieceList<PropObject> propTapGroup;
        /// The next chain wave, and the cells of all that were queued for one.
        PieceList<PropObject> chainList;
        std::vector<Cell> chainCellList;
        /// What a flower pair added and has yet to fire.
        PieceList<PropObject> addedPropList;
        /// What a sweep booster will hit when it passes.
        PieceList<ContainerObject> weederQueue;
        PieceList<ContainerObject> newObjectList;
        /// The candies that hedgehogs have changed places with in this turn.
        PieceList<CandyObject> rollList;
    };

    /// The running level; null when there is none.
    static inline engine::Weak<GameMainScene> mainScene;

    /// Fails, and opens the map, when the current level has no record that makes a board.
    bool init() override;
    void onExit() override;
    void update(float dt) override;

    // For the in-level screens

    /// The boosters in the two slots.
    int enterItemIndex = booster::kNone;
    int countDownItemIndex = booster::kNone;
    bool itemSlotsReady = false;
    bool countDownBoxReady = false;

    void touchCountDownBox();

    /// Continues a failed level with five more moves.
    void refreshWinOrFail();

    // For onlookers, such as tests and the playtest driver

    const GameRuningData& getGrid() const { return grid_; }

    /// Whenever the board takes taps, allObjectList holds every piece and layer.
    const GameObjectData& getObjects() const { return objects_; }
    const engine::Node* getBoardNode() const { return boardNode_; }
    const std::vector<int>& getGoalCodes() const { return goalCodeList_; }
    const std::vector<int>& getGoalCounts() const { return goalCountList_; }
    int getMovesLeft() const;
    int getLevelNum() const { return levelNum_; }
    float getScore() const { return score_; }

    /// False during the intro and from the moment that the level is won or failed.
    bool isPlaying() const { return flags_.isPlaying; }
    bool takesTaps() const { return flags_.isTouchEnabled && flags_.isPlaying && !flags_.isFiringAddedProps; }

    /// On the board node, and on the screen in design units.
    engine::Vec2 cellCentre(Cell cell) const;
    engine::Vec2 screenPointOf(Cell cell) const;
    bool isWebbed(const ContainerObject& piece) const { return contains(objects_.webbedList, &piece); }

    /// The candies, or the special pieces, that a tap on the cell would set off; none when it would do
    /// nothing.
    std::vector<Cell> findTapGroup(Cell cell) const;

    /// The code of the special piece that a group of candies leaves; 0 when it is too small.
    static int propLeftBy(std::size_t groupSize, int colour);
    bool acceptsBooster(int number, Cell cell) const;
    bool offersMove() const;

    /// Whether some shuffle of the candies would bring two of a colour together.
    bool canShuffleIntoMove() const;

private:
    struct TurnFlags {
        // The level
        bool continuedOnce = false;
        bool isPlaying = false;
        bool isWinPending = false;
        bool isFailShown = false;
        bool isTouchEnabled = false;
        bool isHintAllowed = true;
        bool isCountDownRunning = false;
        bool hasCollectables = false;
        bool hasBlackHole = false;

        // What the tap did
        bool isCandyBlasted = false;
        bool isBoomGroupBlasted = false;
        bool isPropTapped = false;
        bool isWindPairTurn = false;
        bool isWindWindTurn = false;
        bool isBallBallTurn = false;
        bool isBallLineTurn = false;
        bool isLineLineTurn = false;
        bool isBuyItemTurn = false;
        bool isWeederSweep = false;
        bool isShuffleItem = false;

        // What came of it
        bool isChainWave = false;
        bool isFiringAddedProps = false;
        bool iceBrokenThisTurn = false;
        bool isJarBroken = false;
        bool isMoveBarrierBroken = false;
        bool isCollected = false;
        bool isCollectTurnEnded = false;
        bool isHedgehogMoved = false;
    };

    /// A sweep booster counts its hits at once and deals them as it passes.
    enum class Hit { Now, Sweep };

    /// What removed the candies, for the score's bonus.
    enum class Removal { Group, LineOrBall, Colour, LargeBlast, WholeBoard };

    /// How deletePropCandy() takes its candies.
    enum class CandySweep { Burst, NoBurst, Queue };

    /// The animations of createSpine().
    enum class Effect { RowLine, ColumnLine, BallPair, FlowerPair, Bomb, Wind };

    enum class Mood { Pleased, Thrilled };

    struct JarItem {
        Cell cell;
        int code = 0;
        bool operator==(const JarItem&) const = default;
    };

    struct Star {
        engine::Weak<varnCore::UIBase> element;
        bool isShown = false;
    };

    static constexpr float kJarItemDelay = 1;
    static constexpr float kSweepTime = 0.6F;
    static constexpr float kFiveMovesTime = 1.8F;
    static constexpr float kCountDownGiftSeconds = 15;
    static constexpr float kFullScore = 40000;
    static constexpr float kVesselHeight = 250;

    // GameMainScene.cpp: what all the others use
    void attachBoard();
    void after(float seconds, std::function<void()> step);
    Cell cellAt(engine::Vec2 screenPoint) const;
    engine::Vec2 centredAt(float screenHeight) const;
    bool isInside(Cell cell) const;
    void refreshNowObject();
    void assignCell(ContainerObject& piece, Cell cell) const;
    template <class T>
    T* addPiece(PieceList<T>& list, T* piece, Cell cell, int z);
    CandyObject* addCandy(int code, Cell cell);
    PropObject* addProp(int code, Cell cell);
    MoveBarrier* addMoveBarrier(int code, Cell cell);
    FixedBarrier* addFixedBarrier(int code, Cell cell);
    AppendObject* addLayer(int code, Cell cell);
    void addCounter(CandyObject& candy);
    int drawColour() const;
    void collect(int code, Cell cell);
    void collect(const ContainerObject& piece);
    void unlistCandy(CandyObject& candy);
    void takeCandy(CandyObject& candy);

    // LevelLoad.cpp
    static const RunDataManager::LevelData* findPlayableLevel(int number);
    void loadObject(const RunDataManager::LevelData& level);
    void loadTopHoles(const RunDataManager::LevelData& level);
    void loadPools(const std::vector<int>& fallingBox);
    void loadCell(Cell cell, int code, int firstLayer, int secondLayer);
    ContainerObject* loadPiece(Cell cell, int code);
    void coverWithWeb(ContainerObject& piece);
    void joinFruits();
    void joinBigBoxes();
    void measureExtents();
    void noteIfHole(Cell cell);
    void initBorder();

    // Taps.cpp
    void touchEvent();
    bool onTouchBegan(Cell cell);
    void onTouchEnded(Cell cell);
    void onTouchCancelled();
    void pressCandy(CandyObject& candy);
    void tapCandy(CandyObject& candy);
    void releasePressedGroup();

    // Groups.cpp
    PieceList<CandyObject> findColourGroup(CandyObject& candy) const;
    void searchGroup(CandyObject* candy, PieceList<CandyObject>& group, PieceList<MoveBarrier>& moveBarriers,
                     PieceList<FixedBarrier>& fixedBarriers) const;
    void recursionDelete(CandyObject* candy);
    void detectionBoomProp(CandyObject* candy);
    void judgeAndStoreBoomCandy();
    void forgetBoomGroups();
    std::optional<std::size_t> findBoomGroup(const CandyObject& candy) const;
    void deleteCandy();
    void deleteBoomCandy(std::size_t groupIndex);
    void mergeIntoProp(CandyObject& candy, int propCode);
    void makeProp(int code, Cell cell);
    void hitLayersOf(const CandyObject& candy);
    void hitNeighbours(const PieceList<MoveBarrier>& moveBarriers,
                       const PieceList<FixedBarrier>& fixedBarriers);
    void createDeleSpine(Cell cell, int code);

    // Gravity.cpp
    void cleanControl();
    void settleBoard();
    void declineAlign();
    void completeEmptyCells();
    void startFall(ContainerObject& piece, float speed, float bounce);
    void landFruit(const ContainerObject& fruit);
    void createNewObject(const std::vector<std::vector<Cell>>& lanes);
    int drawSpawnCode(int column) const;
    ContainerObject* spawn(int code, Cell cell);

    // Damage.cpp
    void deleteLayers(Area area, Hit hit = Hit::Now);
    void deleteChain(Area area, Hit hit = Hit::Now);
    void deleteAppend(Area area, Hit hit = Hit::Now);
    void deleteBarriers(Area area, Hit hit = Hit::Now);
    void deleteMoveBarrier(Area area, Hit hit);
    void deleteMoveBarrier(MoveBarrier& barrier, int groupColour);
    void deleteFixedBarrier(Area area, Hit hit);
    void deleteFixedBarrier(FixedBarrier& barrier, int groupColour);
    void dealHit(ContainerObject& piece, Hit hit);
    void breakMoveBarrier(MoveBarrier& barrier);
    void leaveRemains(const MoveBarrier& barrier);
    void blastFixedBarrier(FixedBarrier& barrier, Hit hit);
    void hitBone(FixedBarrier& bone, Hit hit);
    void countFixedHit(FixedBarrier& barrier, int lifeLeft, Cell hitCell);
    void breakFixedBarrier(FixedBarrier& barrier);
    float getJarDelay() const { return flags_.isJarBroken ? kJarItemDelay : 0; }
    void promiseJarItem(Cell cell);
    void placeJarItem(JarItem item);
    void createNewBubbleAction(Cell cell);

    // Obstacles.cpp
    void barrierActionControl();
    void takeFruitIfLanded(int fruit, Cell floor, PieceList<MoveBarrier>& leaving);
    void finishCollection();
    void barrierTouchedControl();
    bool isLoose(const CandyObject& candy) const;
    void freezeOneCandy();
    PieceList<CandyObject> snowManAction(const FixedBarrier& snowman);
    void fixedIceAction(const FixedBarrier& ice);
    void freeze(CandyObject& candy);
    void moveHobiAction(MoveBarrier& hedgehog, bool anotherRolled);
    void rollTo(ContainerObject& piece, Cell cell, float time);
    void blackHoleAction();

    // SpecialPieces.cpp
    void touchProp(Cell cell);
    PieceList<PropObject> findPropGroup(PropObject* piece) const;
    void detectionTouchPropNum(PropObject* piece);
    void blinkManyProp();
    void fire(PropObject& piece);
    void spendProp(const PropObject& piece);
    void colBoomAction(const PropObject& piece);
    void rowBoomAction(const PropObject& piece);
    void ballBoomAction(const PropObject& piece);
    void windBoomAction(const PropObject& piece);
    void colAction(Cell cell);
    void rowAction(Cell cell);
    void clearArea(Area area, CandySweep sweep);
    std::vector<Cell> cellsAround(Cell centre, int reach) const;
    int blastAround(Cell centre, int reach);
    bool blastCell(Cell cell);
    bool burstCandyAt(Cell cell);
    void deletePropCandy(Area area, CandySweep sweep);
    void deletePropControl(Area area);
    void windAddBoomDelete();
    void chainBoomControl();
    bool runChainWaves();
    void stretchChainDelay();
    void createSpine(Cell cell, Effect effect);

    // Beams.cpp
    PieceList<CandyObject> getUnwebbedCandies(int colour = kNoColour) const;
    void strikeColour(Cell source, int colour, int sparkZ, std::function<void()> finish);
    engine::Node* addBeam(Cell from, Cell to, int sparkZ);
    void removeBeams();
    void startThunder();
    void stopThunder();

    // Pairs.cpp
    void combine(const PropObject& tapped);
    void clearTempDeleteProp(const PropObject& tapped);
    void doubleWindBoomAction(const PropObject& tapped);
    void windAndBallBoomAction(const PropObject& tapped);
    void windAndColBoomAction(const PropObject& tapped);
    void doubleBallBoomAction(const PropObject& tapped);
    void ballAndColBoomAction(const PropObject& tapped);
    void colAndRowBoomAction(const PropObject& tapped);
    void clearCross(Cell centre, int reach);
    void startFlowerPair(Cell centre, ObjectKind partner);
    float convertCandies(Cell centre, int colour, ObjectKind partner);
    void convertCandy(CandyObject& candy, ObjectKind partner);
    void updateBatches(float dt);
    void fireBatch();
    void finishBatches();

    // Boosters.cpp
    void useBuyItem(Cell cell);
    void runBooster(int number, Cell cell);
    void boomerangAction(Cell cell);
    void digUp(Cell cell);
    void colWeederAction(Cell cell);
    void rowWeederAction(Cell cell);
    void sweep(Area line, const std::string& animation, engine::Vec2 from, engine::Vec2 to);
    void weederActionControl(float duration, Area::Shape direction);
    void hitSwept(ContainerObject& piece);
    void hitSweptMoveBarrier(MoveBarrier& barrier);
    void hitSweptFixedBarrier(FixedBarrier& barrier);
    void ballAction(Cell cell);
    void windAcion(Cell cell);
    void refreshCandyAction();
    void addFiveMovesAction();
    void grantMoves();
    void extendCountdowns();
    void deleteSameColorAction(const CandyObject& candy);

    // Turn.cpp
    void touchEndDecline();
    void runPropTurn();
    float takePairDelay();
    void runGroupTurn();
    void runSweepTurn();
    void runShuffleTurn();
    void runBoosterTurn();
    void runObstacleStep();
    void finishBooster();
    void forgetShellHits();
    void finishTurnStep();
    void holdTurn() { ++turnHolds_; }
    void releaseTurn();
    void endTurn();

    // Outcome.cpp
    void judgeSuccess();
    void win();
    void changeMoveCounts();
    void timeLimitAction();
    void lose(bool byCountdown);
    void failAction();

    // Moves.cpp: the hint and the reshuffle
    void updateHint(float dt);
    void judgeHintCandy();
    void detectionHintCandy(CandyObject* candy);
    bool judgeIsNoTouchCandy();
    void offerMove(float wait = 0);
    void refreshAllCandy();

    // Display.cpp
    void formGameUI(const RunDataManager::LevelData& level);
    varnCore::UIBase* findElement(const std::string& name) const;
    engine::Vec2 centreOf(const varnCore::UIBase* element) const;
    void progressControl(std::ptrdiff_t extraPieces, Removal removal);
    void showScore();
    void showMoves();
    void warnOfFewMoves();
    void cheer(Mood mood);
    void showOverlay(bool runsAction);
    void hideOverlay(bool runsAction);

    // Goals.cpp
    void bindGoals(const RunDataManager::LevelData& level);
    void moveTarget();
    void moveTarget(int code, Cell cell);
    void countMergedCandies(const PieceList<CandyObject>& group);
    bool countsFor(std::size_t goal, int code) const;
    float showCollected(std::size_t goal, int code, Cell cell, Hit hit);
    void arriveAtGoal(std::size_t goal);
    void pulseGoal(std::size_t goal);
    void lowerGoal(std::size_t goal, int by, float showAfter);
    void showGoalCount(std::size_t goal, int count);

    // Intro.cpp: the opening and the gifts
    void bindSlots();
    static void showInSlot(engine::Node* slot, int number);
    bool isCountDownBoxNew() const;
    void putCountDownBox();
    void updateTutorial();
    void runIntro();
    void inSceneAction();
    void addBoxItem();
    void flyEntryGift();
    void addCountDownItem();
    void startPlay();
    void updateCountDownGift(float dt);
    void grantCountDownGift();

    GameRuningData grid_;
    GameObjectData objects_;
    TurnFlags flags_;
    engine::Ref<engine::Node> boardNode_;
    float marginX_ = 0;
    float marginY_ = 0;
    int levelNum_ = 0;
    bool slideRight_ = false;
    float score_ = 0;
    bool countDownFailed_ = false;

    // The tap
    engine::Weak<CandyObject> touchedCandy_;
    Cell touchedCell_;
    int groupColor_ = kNoColour;

    // The turn

    /// How many of its steps are under way. The last to finish ends the turn.
    int turnHolds_ = 0;

    /// In seconds: the longest effect of the running action, of its chain waves, and the longest fall.
    float effectDelay_ = 0;
    float chainEffectDelay_ = 0;
    float fallDelay_ = 0;
    float batchTimer_ = 0;
    float hintTimer_ = 0;

    /// Removed or hit, and not yet counted against the goals.
    std::vector<int> collectedCodeList_;
    std::vector<Cell> collectedCellList_;
    std::vector<JarItem> promisedJarItems_;
    PieceList<CandyObject> snowCandidateList_;
    PieceList<CandyObject> iceCandidateList_;
    PieceList<CandyObject> beamCandyList_;
    std::vector<engine::Ref<engine::Node>> beamAniList_;
    std::vector<int> thunderSounds_;

    // The goals, one entry each. An element that the screen lacks is null.
    std::vector<int> goalCodeList_;
    std::vector<int> goalCountList_;
    std::vector<engine::Weak<engine::Node>> goalIconList_;
    std::vector<engine::Weak<varnCore::UIBase>> goalSlotList_;
    std::vector<engine::Weak<varnCore::UILabelFNT>> goalLabelList_;
    std::vector<bool> goalPulseFlags_;

    // The rest of the head-up display
    engine::Weak<varnCore::UIBase> stage_;
    engine::Weak<varnCore::UIProgressBar> scoreBar_;
    std::array<Star, 3> starSprites_;
    engine::Weak<varnCore::UIBase> enterSlotNode_;
    engine::Weak<varnCore::UIBase> countDownSlotNode_;
    engine::Weak<varnCore::UIProgressBar> countDownBar_;
    engine::Weak<engine::SkeletonNode> countDownBoxAni_;
    int entryGiftItem_ = booster::kNone;

    float countDownGiftTime_ = kCountDownGiftSeconds;
};

} // namespace varn
