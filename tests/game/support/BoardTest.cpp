/*
 * Drives the real game for board tests: it starts the app, puts a drawn level among the loaded
 * ones, enters it and taps cells. Waiting is done by stepping frames until a condition holds, and
 * the time spent is counted in frames. turn() joins these parts into one checked move, and relies
 * on play() having left the board ready for taps.
 */
#include "tests/game/support/BoardTest.h"

#include "engine/base/Time.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "varnCore/component/ui/UIManager.h"

namespace support {

using namespace varn;

void BoardTest::launch(engine::Size frameSize) {
    constexpr int kFramesUntilLoaded = 55;
    restart(frameSize);
    ASSERT_TRUE(getEngine().launch(game_));
    step(kFramesUntilLoaded);
}

// The level takes the place of the loaded one with that number, which must lie between 1 and
// kLevelCount as the index is not checked.
bool BoardTest::enter(const Level& level, int number) {
    runData().levels.resize(kLevelCount);
    runData().levels[number - 1] = level;
    runData().setLevelNum(number);
    const bool entered = enterState(GameState::Level);
    step();
    return entered;
}

void BoardTest::play(const Level& level, int number) {
    ASSERT_TRUE(enter(level, number));
    drawnSize_ = {level.boardSize[2], level.boardSize[3]};
    timeUntil([] { return board().takesTaps(); });
    // Drops the sounds of launching and entering, so that countPlays() starts from zero.
    platform.audio.clear();
}

// Adds a row of holes above the drawing with a ball in its last column. A drawing 3 wide and 1
// high becomes kMaxBoardSide wide and 2 high.
void BoardTest::playUnshuffled(Level level, int number) {
    const Cell size{level.boardSize[2], level.boardSize[3]};
    level.candyBox.insert(level.candyBox.begin(), kMaxBoardSide, {0, 0, 0});
    level.candyBox[kMaxBoardSide - 1][0] = codes::kBall;
    level.boardSize = {1, 1, kMaxBoardSide, size.y + 1};
    play(level, number);
    // play() has just noted the enlarged size; going back to the drawn one keeps the extra row out
    // of picture().
    drawnSize_ = size;
}

BoardTest::Level BoardTest::withGoal(std::string_view drawing, int code, int count) {
    Level level = parseLevel(drawing);
    level.targetBoxID = {code};
    level.targetBoxCount = {count};
    return level;
}

// Throws when the cell holds no piece.
ContainerObject& BoardTest::pieceOn(Cell cell) {
    return *piecesIn(board().getObjects().allObjectList, Area::single(cell)).at(0);
}

bool BoardTest::isPoppedUp(const std::string& screen) {
    return varnCore::UIManager::getInstance()->getPopUpFormByName(screen) != nullptr;
}

int BoardTest::countPlays(const std::string& effect) const {
    return platform.audio.countPlays("music/" + effect + ".mp3");
}

void BoardTest::arm(int booster) {
    board().enterItemIndex = booster;
    gameManager().setItemType(kEnterSlot);
    gameManager().setFlag(flag::kIsBuyItem, true);
}

float BoardTest::timeUntil(const std::function<bool()>& done) {
    const auto start = engine::director().getFrameCount();
    // A timeout fails the test but does not stop it; the message shows the board as it stood.
    EXPECT_TRUE(stepUntil(done)) << "stuck at " << picture();
    return static_cast<float>(engine::director().getFrameCount() - start) * engine::kFrameTime;
}

float BoardTest::settle() {
    // A finished level never takes taps again, so waiting for them alone would time out.
    return timeUntil([] { return board().takesTaps() || !board().isPlaying(); });
}

float BoardTest::waitForChange() {
    // The picture is captured here, before the first step.
    return timeUntil([this, before = picture()] { return picture() != before; });
}

void BoardTest::turn(Cell cell, int booster) {
    const int moves = board().getMovesLeft();
    if (booster != booster::kNone) {
        arm(booster);
    }
    tapCell(cell);
    // A tap that was accepted blocks further ones at once. Without this check settle() could end
    // immediately on an untouched board.
    ASSERT_FALSE(board().takesTaps()) << "nothing happened at " << picture();
    settle();
    expectInOrder();
    // From 20 moves, a plain tap leaves 19, the five-move booster 25 and any other booster 20.
    const int change = booster == booster::kNone ? -1 : booster == booster::kFiveMoves ? 5 : 0;
    EXPECT_EQ(board().getMovesLeft(), moves + change);
}

void BoardTest::expectInOrder() {
    stepSeconds(3);
    const auto& listed = board().getObjects().allObjectList;
    for (const auto& piece : listed) {
        SCOPED_TRACE(piece->getObjectType());
        EXPECT_TRUE(piece->isRunning() && piece->isShown());
        EXPECT_EQ(piece->getOpacity(), 255);
        EXPECT_THAT(piece->convertToWorldSpace({0, 0}),
                    isNear(board().screenPointOf(piece->getCoord()), 0.1F));
        // A piece counts as webbed exactly when a web lies on its cell, except for pieces of the
        // Append class, which never do.
        EXPECT_EQ(board().isWebbed(*piece),
                  infoOf(piece->getObjectType()).pieceClass != PieceClass::Append &&
                      pieceAt(board().getObjects().webList, piece->getCoord()) != nullptr);
    }
    // Looks the other way round, for pieces still attached to the board node that the list has
    // already dropped.
    for (const auto& child : board().getBoardNode()->getChildren()) {
        if (const auto* piece = dynamic_cast<const ContainerObject*>(child.get())) {
            EXPECT_TRUE(contains(listed, piece)) << "left behind: " << piece->getObjectType();
        }
    }
}

} // namespace support
