// Touches, timing, score, jars, and the promise that there is always a move.

#include "game/board/Effects.h"
#include "game/state/GameManager.h"
#include "tests/game/support/BoardTest.h"

#include <cstdlib>
#include <set>

namespace varn {
namespace {

using namespace booster;
using engine::TouchPhase;
using support::codeOf;
using support::parseLevel;

class Turn : public support::BoardTest {
protected:
    void press(Cell cell) { touch(TouchPhase::Began, board().screenPointOf(cell)); }
    void release(Cell cell) { touch(TouchPhase::Ended, board().screenPointOf(cell)); }
};

TEST_F(Turn, ATapThatDoesNothingCostsNothing) {
    struct Case {
        const char* name;
        Cell pressed;
        Cell released;
    };
    const Case cases[] = {{"a lone candy", {2, 0}, {2, 0}},
                          {"released on another group", {0, 0}, {3, 0}},
                          {"slid onto a special piece", {0, 0}, {5, 0}},
                          {"a webbed special piece", {6, 0}, {6, 0}},
                          {"off the board", {0, 3}, {0, 3}}};
    play("r r g b b row col+web # ball");
    // The turn of a special piece must not be run again by a later touch that hits nothing.
    turn({8, 0});
    const std::string before = picture();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        press(one.pressed);
        release(one.released);
        EXPECT_TRUE(board().takesTaps());
        stepSeconds(2);
        EXPECT_EQ(picture(), before);
        EXPECT_EQ(board().getMovesLeft(), 19);
    }
    EXPECT_EQ(countPlays("Click"), 1);
}

TEST_F(Turn, APressedGroupShrinksUntilTheTouchIsCancelled) {
    play("r r g");
    stepSeconds(1);
    press({0, 0});
    // The press on column 0 shrinks its neighbour as well, since the whole group is marked, and
    // leaves g at full size.
    EXPECT_FLOAT_EQ(pieceOn({1, 0}).getScale().x, 0.95F);
    EXPECT_FLOAT_EQ(pieceOn({2, 0}).getScale().x, 1);

    touch(TouchPhase::Cancelled, board().screenPointOf({0, 0}));
    EXPECT_FLOAT_EQ(pieceOn({1, 0}).getScale().x, 1);
    EXPECT_EQ(picture(), "r r g");
    EXPECT_TRUE(board().takesTaps());
}

TEST_F(Turn, TapsAreRefusedUntilTheTurnHasEnded) {
    play("r r g g");
    tapCell({0, 0});
    // No step lies between the two taps, so this one arrives while the turn of r r is still
    // running.
    tapCell({2, 0});
    settle();
    EXPECT_EQ(picture(), "* * g g");
}

TEST_F(Turn, ATapHitsThePieceUnderTheFingerOnEveryScreenShape) {
    for (const engine::Size frame : {engine::Size{720, 1280}, {800, 1280}, {1080, 2340}, {1536, 2048}}) {
        launch(frame);
        // Half a cell is 38, so 36 from the centre is still inside the middle one. Equal colours
        // do not touch on this board, so a tap that missed the ball would change nothing, while
        // the ball clears all nine cells.
        for (const engine::Vec2 corner : {engine::Vec2{-36, -36}, {36, 36}}) {
            play("g b y / b ball g / y g b");
            const engine::Vec2 centre = gameManager().getVisibleDesignSize().centre();
            EXPECT_THAT(board().screenPointOf({1, 1}), support::isNear(centre, 1));
            tap(centre + corner);
            settle();
            EXPECT_EQ(picture(), "* * * / * * * / * * *") << frame.width << " x " << frame.height;
        }
    }
}

TEST_F(Turn, ThePiecesFallOnceTheEffectHasPlayedAndTheScoreFitsTheRemoval) {
    struct Case {
        const char* board;
        float fallsAfter;
        float score;
        int booster = kNone;
    };
    // The time runs from the tap to the fall, and the score covers the whole turn. A jar holds the
    // fall back by a second: row r g falls after 0.3 s, row r jar-g after 1.3 s. Hitting the bug
    // adds nothing to the 160 of the pair.
    const Case cases[] = {
        {"r r", 0.2F, 160},
        {"r r r r r", 0.3F, 850},
        {"r r bug", 0.4F, 160},
        {"r r jar-r", 1.2F, 160},
        {"row r g", 0.3F, 860},
        {"row r jar-g", 1.3F, 750},
        {"ball r", 0.2F, 750},
        {"flower-r r g r r", 1.1F, 2330},
        {"row r flower-g / # # g", 0.9F, 750 + 2050},
        {"row row r", 0.7F + 0.5F, 750 + 700},
        {"ball row", 1.8F + 0.5F, 6 * 700},
        {"ball ball r", 1.3F + 0.2F, 1450},
        {"flower-r flower-g r", 2.9F + 0.4F, 2400},
        {"flower-r ball g r", 0.3F + 0.15F + 1.4F, 750 + 750},
        {"r g g", 0.5F, 160, kShovel},
        {"r g g", 0.6F, 1030, kRowSweep},
        {"r g g", 2, 1730, kBomb},
        {"r g g", 2.2F, 1030, kWind},
        {"r g g", 0.9F, 2050, kColourClear},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << one.board << " with booster " << one.booster);
        play(one.board);
        if (one.booster != kNone) {
            arm(one.booster);
        }
        tapCell({0, board().getGrid().height - 1});
        const auto& emptied = board().getGrid().emptyCellList;
        // Kept in a statement of its own, because the operands of + may be evaluated in either
        // order. The list is empty before the strike as well, so without this first wait the
        // second one would end at once.
        const float strikes = timeUntil([&] { return !emptied.empty(); });
        EXPECT_NEAR(strikes + timeUntil([&] { return emptied.empty(); }), one.fallsAfter, 0.06F);
        settle();
        EXPECT_EQ(board().getScore(), one.score);
    }
}

TEST_F(Turn, ASweepDoesNotWaitForTheEffectOfAnEarlierTurn) {
    play("flower-r r r r g g");
    turn({0, 0});
    arm(kRowSweep);
    tapCell({0, 0});
    // In the table above a flower takes about 1.1 s and a sweep 0.6 s, so a wait carried over from
    // the flower would show here.
    EXPECT_NEAR(waitForChange(), 0.6F, 0.06F);
}

TEST_F(Turn, AJarLeavesOneItemASecondLater) {
    play("grey grey grey / r r jar-r");
    tapCell({0, 0});
    // The grid is emptied with the tap itself. The grey boxes keep the refill out, so the cells of
    // the pair stay empty and the item in the third one can be seen.
    EXPECT_EQ(picture(), "grey grey grey / . . .");
    EXPECT_NEAR(waitForChange(), 1, 0.03F);
    EXPECT_THAT(picture(), testing::MatchesRegex(R"(.* / \. \. (\*|row|col|ball|flower-\*))"));
}

TEST_F(Turn, AJarsItemNeverSharesItsCell) {
    const std::pair<const char*, int> cases[] = {{"# g / row jar-r", kShovel},
                                                 {"# g / r jar-r+web", kBomb},
                                                 {"# g / row jar-r", kRowSweep},
                                                 {"# # g / flower-r row jar-r", kNone},
                                                 {"# # g # # / flower-r row jar-r r chick", kNone}};
    for (const auto& [drawing, booster] : cases) {
        SCOPED_TRACE(drawing);
        playUnshuffled(parseLevel(drawing));
        turn({0, 0}, booster);
        std::vector<Cell> cells = cellsOf(board().getObjects().allObjectList);
        // Pairs the cells of the pieces one to one with the playable cells, so a cell with two
        // pieces fails, and so does a cell with none.
        EXPECT_THAT(cells, testing::UnorderedElementsAreArray(board().getGrid().playableCellList));
    }
}

TEST_F(Turn, ASodaBottleSpreadsUpToThreeBubbles) {
    play("r r soda g g");
    turn({0, 0});
    EXPECT_EQ(board().getObjects().bubbleList.size(), 3);

    // The webs, the bone and the cell that already has a bubble take none, so the bottle's own
    // cell gets the only new one.
    play("soda # g+web g+web bone b+bubble+web");
    turn({0, 0}, kShovel);
    EXPECT_EQ(picture(), "*+bubble # g+web g+web bone b+bubble+web");
}

TEST_F(Turn, ABigBoxFreesItsFourCellsWithItsLastHit) {
    playUnshuffled(withGoal("# # =-r+web =-r / row # big-r =-r", codeOf("=-r"), 9));
    // The row piece hits the two lower cells of the box and leaves 2 lives, which the sweep takes
    // from the same two cells. All four cells are then free, also the webbed one, and four hits
    // leave 5 of the goal of 9.
    turn({0, 0});
    EXPECT_EQ(pieceOn({2, 0}).getLife(), 2);
    turn({0, 0}, kRowSweep);
    EXPECT_EQ(picture(), "# # * * / * # * *");
    EXPECT_EQ(board().getGoalCounts()[0], 5);
}

TEST_F(Turn, AHitLeavesAnUnbreakablePieceAsItIs) {
    play("snowman r r");
    pieceOn({0, 0}).changeLife();
    EXPECT_EQ(pieceOn({0, 0}).getLife(), 0);
    expectInOrder();
}

TEST_F(Turn, AFlowerWithALinePieceAddsRowAndColumnPiecesThatDoNotCount) {
    std::set<std::string> outcomes;
    for (int seed = 0; seed < 12; ++seed) {
        std::srand(seed);
        playUnshuffled(withGoal("flower-r row # box # / # # # r box", codes::kAnyLine, 9));
        // The single r turns into a row or a column piece. As a row it breaks the box to its
        // right, and its own cell stays empty under the other box. As a column it breaks the box
        // above, and the refill comes down. The goal drops by one, for the row piece of the
        // drawing.
        turn({0, 1});
        outcomes.insert(picture());
        EXPECT_EQ(board().getGoalCounts()[0], 8);
    }
    EXPECT_THAT(outcomes,
                testing::UnorderedElementsAre("* * # box # / # # # . *", "* * # * # / # # # * box"));
}

TEST_F(Turn, AddedPiecesFireInBatchesOfFive) {
    play("r # r # r # r / # # # # # # # / r # r # r # r / # # # # # # # / flower-r ball # # # # #");
    tapCell({0, 0});
    ASSERT_TRUE(stepUntil([this] { return countPlays("bomb") > 0; }));
    // Eight r become balls, and the count is taken in the step that plays the first of them: five
    // fire together, three follow. They stand two cells apart, out of each other's reach, so none
    // is set off early.
    EXPECT_EQ(countPlays("bomb"), 5);
    settle();
    EXPECT_EQ(countPlays("bomb"), 8);
}

TEST_F(Turn, ABoosterIsRefusedWhereItCannotWork) {
    play("snowman chick+web . ice O r r");
    // A refused booster stays armed and in its slot. Column 2 is an empty cell, and column 8 lies
    // beyond the seven cells of the board.
    const std::pair<int, int> refusals[] = {{kShovel, 0},      {kShovel, 1},      {kShovel, 4}, {kBomb, 2},
                                            {kColourClear, 0}, {kColourClear, 3}, {kWind, 8}};
    for (const auto& [booster, x] : refusals) {
        arm(booster);
        tapCell({x, 0});
        EXPECT_TRUE(board().takesTaps() && gameManager().getFlag(flag::kIsBuyItem)) << booster << " at " << x;
        EXPECT_EQ(board().enterItemIndex, booster);
    }

    // With both slots filled, using the shovel has to empty the entry slot and leave this one
    // alone.
    board().countDownItemIndex = kBomb;
    turn({5, 0}, kShovel);
    EXPECT_FALSE(gameManager().getFlag(flag::kIsBuyItem));
    EXPECT_EQ(board().enterItemIndex, kNone);
    EXPECT_EQ(board().countDownItemIndex, kBomb);
}

TEST_F(Turn, ABoosterForTheWholeBoardPlaysInItsMiddleOnAWideScreen) {
    launch({1536, 2048});
    for (const int booster : {kWind, kShuffle, kFiveMoves}) {
        play("g r r");
        arm(booster);
        tapCell({0, 0});
        const auto& nodes = board().getBoardNode()->getChildren();
        const auto effect =
            std::ranges::find(nodes, kEffectZ, [](const auto& node) { return node->getLocalZOrder(); });
        ASSERT_NE(effect, nodes.end());
        // The tap was on the left cell, but the effect has to stand over the middle one.
        EXPECT_EQ((*effect)->getPosition().x, board().cellCentre({1, 0}).x) << booster;
    }
}

TEST_F(Turn, ABoardInPlayOffersAMoveWheneverAShuffleCanMakeOne) {
    // Few arrangements of these have a move.
    const std::pair<const char*, int> cases[] = {{"r g # b # y # r", kNone},
                                                 {"r g # b # r # row+web", kNone},
                                                 {"r+web g # b # y # r", kNone},
                                                 {"r r # b # y # g", kShuffle}};
    for (int seed = 0; seed < 5; ++seed) {
        for (const auto& [drawing, booster] : cases) {
            SCOPED_TRACE(drawing);
            std::srand(seed);
            play(drawing);
            if (booster != kNone) {
                turn({0, 0}, booster);
            }
            // Cells 0 and 1 are the only neighbours on these boards, so a move exists when both r
            // lie there. For r, g, b, y and r that holds in 12 of 120 arrangements, one in ten.
            EXPECT_THAT(picture(), testing::ContainsRegex("^r(\\+web)? r "));
            expectInOrder();
        }
    }

    // However often it is drawn, a reshuffle holds back the first tap by the same 0.8 s.
    const auto openingTime = [this](const char* drawing) {
        EXPECT_TRUE(enter(parseLevel(drawing)));
        return timeUntil([] { return board().takesTaps(); });
    };
    // Both boards hold the same candies, and the second starts with its move in place, so the
    // difference is the time of the reshuffle alone.
    EXPECT_NEAR(openingTime("r g # b # y # r") - openingTime("r r # b # y # g"), 0.8F, 0.06F);
}

TEST_F(Turn, TheBoardIsReshuffledAtTheEndOfAnyKindOfTurn) {
    // The grey boxes keep the left cells empty after the turn, so the one place left for a move is
    // the pair of cells that held g and b.
    for (const char* drawing : {"grey grey # # # # # / r r # g b # g",
                                "grey grey # # # # # / flower-r row # # # # # / # # # g b # g"}) {
        SCOPED_TRACE(drawing);
        play(drawing);
        turn({0, board().getGrid().height - 2});
        EXPECT_THAT(picture(), testing::EndsWith("g g # b"));
    }
}

TEST_F(Turn, ACandyThatIsReshuffledAsItDropsInIsSeen) {
    // The chick is already on the floor and is collected, so a new candy drops into its column in
    // the same turn that has to bring the two g together.
    play("grey grey # # # # # # # / r r # g b # g # chick");
    turn({0, 0});
    EXPECT_THAT(picture(), testing::HasSubstr("# g g #"));
}

TEST_F(Turn, AFruitSplashesAlsoWhenItIsCollectedAsItLands) {
    // The row piece clears the floor, and the fruit drops one row onto it and is collected there,
    // which leaves 1 of the goal of 2.
    playUnshuffled(withGoal("F F / F F / row r", codeOf("F"), 2));
    turn({0, 0});
    EXPECT_EQ(board().getGoalCounts()[0], 1);
    EXPECT_EQ(countPlays("fruit"), 1);
}

TEST_F(Turn, AGroupIsHintedEverySixSeconds) {
    play("g r r");
    stepSeconds(5);
    EXPECT_EQ(countPlays("Tip"), 0);
    stepSeconds(7);
    EXPECT_EQ(countPlays("Tip"), 2);
}

TEST_F(Turn, SpecialPiecesSparkleWhileTheyCanBeCombined) {
    play("row ball+web / col g / r r");
    EXPECT_NE(pieceOn({0, 2}).getChildByName("openPlist"), nullptr);
    EXPECT_EQ(pieceOn({1, 2}).getChildByName("openPlist"), nullptr);

    play("ball # / r r / ball g");
    // Taking r r lets the upper ball drop onto the lower one, which makes a pair.
    turn({0, 1});
    EXPECT_NE(pieceOn({0, 0}).getChildByName("openPlist"), nullptr);

    play("r r / ball ball / r y / r g");
    // The left ball drops from row 2 to row 0 while the right one stays in row 2, so the pair is
    // broken up.
    turn({0, 0});
    EXPECT_EQ(pieceOn({0, 0}).getChildByName("openPlist"), nullptr);
}

} // namespace
} // namespace varn
