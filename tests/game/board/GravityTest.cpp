/*
 * Checks how a board refills itself: pieces drop or slide into empty cells, fruits of 2 by 2 cells
 * move as one, and new pieces enter behind them. Boards are drawings, rows from top to bottom,
 * with # for a hole and . for an empty cell. The table tests hand them to check(), which starts
 * the level, sets the board moving through fall() and compares picture() with the expected
 * drawing. The other tests set spawn codes or watch the new pieces directly.
 */
#include "tests/game/support/BoardTest.h"

namespace varn {
namespace {

using support::codeOf;
using support::parseLevel;

struct FallCase {
    const char* name;
    const char* before;
    const char* after;
};

class Gravity : public support::BoardTest {
protected:
    /// The five-moves booster removes nothing, but lets the pieces fall into the empty cells.
    void fall() {
        arm(booster::kFiveMoves);
        tapCell(board().getObjects().allObjectList.front()->getCoord());
        waitForChange();
    }

    // The drawing is compared before settle(), so it shows the grid as soon as it has changed,
    // while expectInOrder() waits until the board has come to rest.
    void check(std::initializer_list<FallCase> cases, int number) {
        for (const FallCase& one : cases) {
            SCOPED_TRACE(one.name);
            playUnshuffled(parseLevel(one.before), number);
            fall();
            EXPECT_EQ(picture(), one.after);
            settle();
            expectInOrder();
        }
    }
};

// clang-format off
TEST_F(Gravity, PiecesFall) {
    check({
        {"keeping their order",    "r / . / g / . / .",        "* / * / * / r / g"},
        {"over a hole",            "r / # / # / .",            "* / # / # / r"},
        {"through a black hole",   "r / O / .",                "* / O / r"},
        {"onto a box",             "r / . / box / g / .",      "* / r / box / . / g"},
        {"onto a web",             "r / . / g+web / .",        "* / r / g+web / ."},
        {"leaving bubbles behind", "r+bubble / .",             "*+bubble / r"},
        {"obstacles as well",      "stone / row / . / g",      "* / stone / row / g"},
    }, kPlainLevel);
}

TEST_F(Gravity, AFruitFallsAsOne) {
    // The shorter drop of the two columns decides. With two empty cells on the left and one on the
    // right, the fruit moves down one row, and r and g follow it.
    check({
        {"as far as both columns allow", "r g / F F / F F / . . / . b / y y", "* * / r g / F F / F F / . b / y y"},
        {"not while a box is above it",  ". . / box r / F F / F F / . . / y y", "* * / box r / F F / F F / . . / y y"},
        {"not into a hole",              ". . / F F / F F / # . / . . / y y", "* * / F F / F F / # . / . . / y y"},
        {"not into another fruit",
            "K K . / K K . / . F F / . F F / . . y / y y y", "K K * / K K * / . F F / . F F / . . y / y y y"},
        {"together with another", "K K / K K / F F / F F / . . / y y", "* * / K K / K K / F F / F F / y y"},
    }, kPlainLevel);
}

TEST_F(Gravity, PiecesSlideRightInSomeLevels) {
    check({
        {"along their row",  "r g . / b . y",       "* r g / * b y"},
        {"past gaps",        "r # O .",             "* # O r"},
        {"up to obstacles",  "r . box . / r . g+web .", "* r box . / * r g+web ."},
    }, kSlidingLevel);
}
// clang-format on

TEST_F(Gravity, TheSpawnCodeDecidesWhatDropsIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"timer", "*+timer"}, {"1702", "jar-*"}, {"1703", "mush-*"}, {"jar-b", "jar-b"}, {"stone2", "stone2"},
        {"gem-b", "gem-b"},   {"col", "col"},    {"box", "*"},       {"F", "*"},         {"4242", "*"}};
    for (const auto& [code, piece] : cases) {
        Level level = parseLevel(". .");
        // One entry for each column: the first gets the code, and 0 leaves the second to the
        // ordinary refill, drawn as *.
        level.topHole = {codeOf(code), 0};
        playUnshuffled(level);
        fall();
        EXPECT_EQ(picture(), std::string(piece) + " *") << code;
    }
}

TEST_F(Gravity, NewPiecesQueueUpOutsideTheBoardAndKeepClearOfTheGoals) {
    play(". / . / . / . / . / . / . / . / g");
    fall();
    const auto& candies = board().getObjects().candyList;
    ASSERT_EQ(candies.size(), 9);
    for (int y = 1; y < 9; ++y) {
        // Rows count from the bottom, and the new candies wait above the nine rows in the order
        // they will land: the one bound for row 1 starts at row 9, the one for row 8 at row 16.
        EXPECT_THAT(pieceAt(candies, {0, y})->getPosition(), support::isNear(board().cellCentre({0, 8 + y})));
    }
    while (!board().takesTaps()) {
        for (const auto& candy : candies) {
            ASSERT_TRUE(!candy->isVisible() || candy->getPosition().y < board().cellCentre({0, 9}).y);
        }
        step();
    }
}

} // namespace
} // namespace varn
