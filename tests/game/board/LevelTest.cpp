// A level from its record to its end: loading, the opening, the gifts, winning, failing and continuing.

#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "tests/game/support/BoardTest.h"

#include <set>

namespace varn {
namespace {

using namespace booster;
using support::codeOf;
using support::parseLevel;
using testing::ElementsAre;

class Levels : public support::BoardTest {
protected:
    /// Taps a pair of orange candies, which the refill brings back.
    void spendMoves(int moves) {
        for (int i = 0; i < moves; ++i) {
            tapCell({0, 0});
            settle();
        }
    }

    static int turnsLeftOn(Cell cell) {
        return pieceAt(board().getObjects().countDownList, cell)->getCounter()->getTurnsLeft();
    }
};

TEST_F(Levels, TheBoardIsCutFromTheGridWithItsSpawnRules) {
    Level level = parseLevel("# # # # # / # # r g # / # # # 77 # / # # b . #");
    // Column and row of the first cell, counted from 1 and from the top, then width and height.
    // Here that cuts columns 3 and 4 of rows 2 to 4 out of the drawing, so topHole is read from
    // its third entry.
    level.boardSize = {3, 2, 2, 3};
    level.topHole = {0, 0, codes::kStone, 0, 0};
    level.fallingBox = {codeOf("y"), 0, codeOf("gem-r"), codes::kBall, codeOf("y")};
    ASSERT_TRUE(enter(level));

    const auto& grid = board().getGrid();
    EXPECT_EQ(support::drawBoard(board(), {2, 3}), "r g / # # / b .");
    // Two columns are centred on x 360, so the left one lies half a cell, 38, to the left. The
    // middle one of three rows lies at 640.
    EXPECT_THAT(board().cellCentre({0, 1}), support::isNear({360 - 38, 640}));
    EXPECT_THAT(grid.topHoleList, ElementsAre(codes::kStone, 0, 0));
    // Zeros are dropped, but order and duplicates stay. y is in the pool twice, yet in colorList
    // once, as the 1 before the 0 of gem-r.
    EXPECT_THAT(grid.spawnPool, ElementsAre(1102, 1201, 1403, 1102));
    EXPECT_THAT(grid.colorList, ElementsAre(1, 0));
    EXPECT_EQ(std::ranges::count(grid.dropPool, 1102), 12);
    EXPECT_EQ(std::ranges::count(grid.dropPool, codes::kBall), 5);
    EXPECT_EQ(grid.dropPool.size(), 3 * 6 + 3 * 5 + 2);
}

TEST_F(Levels, ARecordThatMakesNoBoardSendsThePlayerBackToTheMap) {
    int mapsOpened = 0;
    varnCore::GameStateManager::getInstance()->regiterGameState(static_cast<int>(GameState::Map), [&] {
        ++mapsOpened;
        return engine::create<engine::Scene>();
    });
    const std::pair<const char*, void (*)(Level&)> flaws[] = {
        {"boardSize is too short", [](Level& level) { level.boardSize.pop_back(); }},
        {"outside the grid",
         [](Level& level) {
             level.boardSize = {9, 1, 2, 1};
         }},
        {"outside the grid",
         [](Level& level) {
             level.boardSize = {1, 0, 2, 1};
         }},
        {"outside the grid",
         [](Level& level) {
             // Start plus size overflows an int here, so a bounds check that simply adds the two
             // could let this record pass.
             level.boardSize = {1, 1, 2, 2147483647};
         }},
        {"candyBox is too short", [](Level& level) { level.candyBox.resize(1); }},
        {"nothing to spawn", [](Level& level) { level.fallingBox = {0}; }},
    };
    for (const auto& [message, spoil] : flaws) {
        Level level = parseLevel("r r");
        spoil(level);
        EXPECT_FALSE(enter(level));
        EXPECT_THAT(logLines().back(), testing::HasSubstr(message));
    }
    runData().setLevelNum(kLevelCount + 1);
    EXPECT_FALSE(enterState(GameState::Level));
    EXPECT_EQ(mapsOpened, std::size(flaws) + 1);
}

TEST_F(Levels, TheBoardAppearsAfterTheGoalsHaveBeenShown) {
    ASSERT_TRUE(enter(parseLevel("r r")));
    stepSeconds(2.3F);
    EXPECT_FALSE(pieceOn({0, 0}).isVisible());
    EXPECT_NEAR(timeUntil([] { return board().takesTaps(); }), 0.6F, 0.04F);
}

TEST_F(Levels, AnIntroductionHoldsBackOnlyItsOwnLevel) {
    // Level 1 is the highest reached, and has an introduction.
    ASSERT_TRUE(enter(parseLevel("r r"), 1));
    stepSeconds(5);
    EXPECT_FALSE(board().isPlaying());
    gameManager().setFlag(flag::kHaveRemoveTeach, true);
    EXPECT_NEAR(timeUntil([] { return board().takesTaps(); }), 1, 0.06F);

    ASSERT_TRUE(enter(parseLevel("r r"), 1));
    play("g g");
    EXPECT_EQ(picture(), "g g");
}

TEST_F(Levels, TheCountDownGiftIsNeverTheEntryGift) {
    gameManager().setFlag(flag::kCountDownIsOpen, true);
    gameManager().giftItemType = kShovel;
    play("r r");
    EXPECT_EQ(board().enterItemIndex, kShovel);
    EXPECT_EQ(gameManager().giftItemType, kNone);
    EXPECT_NEAR(timeUntil([] { return board().countDownBoxReady; }), 15, 0.05F);

    std::set<int> gifts;
    for (int i = 0; i < 100; ++i) {
        // Without this reset the wait below would end at once on the item of the previous round.
        board().countDownItemIndex = kNone;
        board().touchCountDownBox();
        timeUntil([] { return board().countDownItemIndex != kNone; });
        gifts.insert(board().countDownItemIndex);
    }
    // The set is sorted and free of duplicates, so this demands that 1 to 7 have all been drawn
    // and nothing else. If they are equally likely, the chance that 100 draws miss one is about
    // one in 700000.
    EXPECT_THAT(gifts, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Levels, TheCountDownBoxIsShownOffOnce) {
    constexpr int kFirstWithBox = 13;
    runData().setLevelNum(kFirstWithBox);
    runData().judgeMaxLevelNum();
    gameManager().setFlag(flag::kCountDownIsOpen, true);
    for (const int visit : {1, 2}) {
        ASSERT_TRUE(enter(parseLevel("r r"), kFirstWithBox));
        gameManager().setFlag(flag::kHaveRemoveTeach, true);
        timeUntil([] { return board().takesTaps(); });
        // The count runs on across visits, so a second value of 1 means that the box was not shown
        // off again.
        EXPECT_EQ(countPlays("gift"), 1) << "visit " << visit;
        EXPECT_TRUE(board().itemSlotsReady);
    }
}

TEST_F(Levels, MeetingTheGoalsWithTheLastMoveWins) {
    Level level = withGoal("r r r", codeOf("r"), 2);
    // The single move both meets the goals and uses up the moves, so winning has to take
    // precedence over failing.
    level.moveCount = 1;
    // The first pass plays a level that is the highest reached, the second replays it after the
    // player has got five levels further. The stars stay at 3, while the finished level is
    // reported both times.
    for (const int highest : {kPlainLevel, kPlainLevel + 5}) {
        runData().setLevelNum(highest);
        runData().judgeMaxLevelNum();
        play(level);
        spendMoves(1);
        EXPECT_TRUE(gameManager().getFlag(flag::kGameWin));
        EXPECT_TRUE(isPoppedUp("victory2"));
        EXPECT_EQ(board().getScore(), 40000);
        EXPECT_NEAR(timeUntil([] { return isPoppedUp("victory"); }), 3, 0.04F);
        EXPECT_FALSE(isPoppedUp("fail"));
        EXPECT_EQ(runData().getStarNum(), 3) << "only a new level gives stars";
    }
    EXPECT_EQ(platform.host.getCallsOf("UM_finishLevel").size(), 2);
}

TEST_F(Levels, RunningOutOfMovesFailsAndTheReviveGivesFiveMore) {
    Level level = parseLevel("* * # g+timer");
    level.moveCount = 2;
    play(level);
    spendMoves(2);
    EXPECT_TRUE(gameManager().getFlag(flag::kGameOver));
    EXPECT_NEAR(timeUntil([] { return isPoppedUp("fail"); }), 0.5F, 0.04F);

    // A revive asked for twice must count once: five moves, not ten, and five turns on the
    // counter, from 28 to 33.
    board().refreshWinOrFail();
    board().refreshWinOrFail();
    EXPECT_NEAR(timeUntil([] { return board().takesTaps(); }), 1.8F, 0.04F);
    EXPECT_EQ(board().getMovesLeft(), 5);
    EXPECT_EQ(turnsLeftOn({3, 0}), 30 - 2 + 5);
}

TEST_F(Levels, ACountdownCandyFailsTheLevelAndTheReviveGivesItTenTurns) {
    Level level = parseLevel("* * # g+timer");
    level.moveCount = 40;
    play(level);
    // The shovel does not advance the counter: after it and 29 pairs, the 30 turns are down to 1.
    // With 40 moves the level cannot run out of moves first.
    turn({0, 0}, kShovel);
    spendMoves(29);
    EXPECT_EQ(turnsLeftOn({3, 0}), 1);
    turn({0, 0});
    ASSERT_TRUE(isPoppedUp("fail"));

    board().refreshWinOrFail();
    timeUntil([] { return board().takesTaps(); });
    EXPECT_EQ(turnsLeftOn({3, 0}), 10);
}

TEST_F(Levels, MeetingTheGoalsAsACounterRunsOutWins) {
    Level level = withGoal("* * # r r # g+timer", codeOf("r"), 2);
    level.moveCount = 40;
    play(level);
    spendMoves(29);
    // Taking both r meets the goal in the same turn that brings the counter from 1 to 0, and the
    // win takes precedence.
    turn({3, 0});
    EXPECT_EQ(turnsLeftOn({6, 0}), 0);
    EXPECT_TRUE(isPoppedUp("victory2"));
    EXPECT_FALSE(isPoppedUp("fail"));
}

TEST_F(Levels, LeavingInTheMiddleOfATurnLeavesNothingBehind) {
    play("r r");
    // Counted with a level already open, so that the same drawing at the end must give the same
    // number. A node kept alive by an abandoned effect would raise it.
    const int nodes = engine::Node::getLiveCount();
    for (const char* drawing : {"flower-r r g r", "flower-r ball r jar-g r", "ball row r"}) {
        play(drawing);
        tapCell({0, 0});
        stepSeconds(0.5F);
    }
    play("r r");
    EXPECT_EQ(engine::Node::getLiveCount(), nodes);
}

TEST_F(Levels, LeavingSilencesTheThunder) {
    play("flower-r r g r");
    tapCell({0, 0});
    ASSERT_TRUE(enter(parseLevel("r r")));
    const auto& sounds = platform.audio.getSounds();
    // The list of sounds outlives the level, so the thunder can still be found after the next one
    // has been entered.
    const auto thunder =
        std::ranges::find(sounds, "music/thunder.mp3", [](const auto& sound) { return sound.name; });
    ASSERT_NE(thunder, sounds.end());
    EXPECT_TRUE(thunder->stopped);
}

} // namespace
} // namespace varn
