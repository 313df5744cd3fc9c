// One turn on a small board, and what is left and counted afterwards.

#include "tests/game/support/BoardTest.h"

#include <algorithm>
#include <cmath>

namespace varn {
namespace {

using namespace booster;
using support::codeOf;

// The defaults describe a tap on the bottom left cell that takes a pair of r. Rows are written
// from the top, but y counts from the bottom, so {0, 0} is the first cell of the last row.
struct TurnCase {
    const char* name;
    const char* before;
    const char* after;
    /// A goal, and how much of it the turn collects.
    const char* goal = "r";
    int collected = 2;
    Cell tap{0, 0};
};

class Rules : public support::BoardTest {
protected:
    void check(std::initializer_list<TurnCase> cases, int booster = kNone) {
        // Far more than these small boards can yield, so no case wins the level halfway. Goal
        // counts run down, which is why the collected number is 99 minus what is left.
        constexpr int kGoal = 99;
        for (const TurnCase& one : cases) {
            SCOPED_TRACE(one.name);
            playUnshuffled(withGoal(one.before, codeOf(one.goal), kGoal));
            turn(one.tap, booster);
            EXPECT_EQ(picture(), one.after);
            EXPECT_EQ(kGoal - board().getGoalCounts()[0], one.collected);
        }
    }
};

// clang-format off
TEST_F(Rules, AGroupIsRemovedAndALargeOneLeavesASpecialPiece) {
    // The special piece appears in the tapped cell and then falls like other pieces: with six, col
    // is made at {1, 1} and lands in the bottom row, because the cell below it was emptied too. In
    // the first case the upper r touches the pair only by its corner and stays.
    check({
        {"no diagonals",  "g g r / r r b",                   "* * r / g g b"},
        {"four",          "r r r r",                         "* * * *",                             "r", 4},
        {"five",          "r r r r r",                       "* * row * *",                         "r", 5, {2, 0}},
        {"six",           "r r r / r r r",                   "* * * / * col *",                     "r", 6, {1, 1}},
        {"seven",         "r r r r r r r",                   "ball * * * * * *",                    "r", 7},
        {"nine",          "r r r / r r r / r r r",           "* * * / * * * / ball * *",            "r", 9},
        {"ten",           "b b b b b / b b b b b",           "* * * * * / flower-b * * * *",        "b", 10},
        {"gems join in but count apart", "r gem-r r",        "* * *",                               "gem-r", 1},
    });
}

TEST_F(Rules, AGroupHitsWhatLiesNextToIt) {
    // What a neighbour loses depends on its kind. box3 borders on the group to its left and below,
    // but loses one stage. The plain big box counts candies: three of the four r touch it, so it
    // takes 3 hits. On the coloured one, two of these touch the same cell, so 2 cells are hit.
    check({
        {"insect",                     "r r bug bug",        "* * * bug",        "bug", 1},
        {"seed loses a stage",         "r r seed2",          "* * seed",         "seed", 0},
        {"seed breaks",                "r r seed",           "* * *",            "seed", 1},
        {"shell opens",                "r r shell2",         "* * shell",        "shell", 0},
        {"shell breaks",               "r r shell",          "* * *",            "shell", 1},
        {"ice",                        "r r ice",            "* * *",            "ice", 1},
        {"box, once from two sides",   "r box3 / r r",       "* box2 / * .",     "box", 0},
        {"box breaks",                 "r r box",            "* * *",            "box", 1},
        {"stone and grey box resist",  "stone r r grey",     "stone * * grey",   "stone", 0, {1, 0}},
        {"boxes by colour",            "box-g r r box-r",    "box-g * * *",      "1701", 1, {1, 0}},
        {"mushrooms by colour",        "mush-g r r mush-r",  "mush-g * * *",     "1703", 1, {1, 0}},
        {"jar of another colour",      "r r jar-g",          "* * jar-g",        "1702", 0},
        {"bone stays and counts",      "r r bone",           "* * bone",         "bone", 1},
        {"bones by colour",            "bone-g r r bone-r",  "bone-g * * bone-r", "bone", 1, {1, 0}},
        {"nothing under a web",        "r r box+web",        "* * box+web",      "box", 0},
        {"a large group too",          "r r r r r box",      "row * * * * *",    "box", 1},
        {"big box, once for each candy", "r r # / r = = / r big =", "* * # / * = = / * big =", "=", 3},
        {"coloured big box, once for each cell",
            "r r # / r =-r =-r / r big-r =-r", "* * # / * =-r =-r / * big-r =-r", "=-r", 2},
        {"coloured big box of another colour",
            "r =-g =-g / r big-g =-g", "* =-g =-g / * big-g =-g", "=-g", 0},
    });
}

TEST_F(Rules, AGroupHitsTheLayersOnItsOwnCells) {
    // Layers go together with the candy that the group removes, while those on the g next door
    // stay. A gem joins the group but leaves its bubble behind.
    check({
        {"web",                        "r r+web g+web",          "* * g+web",       "web", 1},
        {"bubble",                     "r r+bubble g+bubble",    "* * g+bubble",    "bubble", 1},
        {"no bubble on a gem",         "r gem-r+bubble",         "* *+bubble",      "bubble", 0},
        {"web as the second layer",    "r+0+web r g+web",        "* * g+web",       "web", 1},
        {"bubble under a web",         "r+bubble+web r g+web",   "* * g+web",       "bubble", 1},
        {"countdown candy in a bubble", "r+timer+bubble r",      "* *",             "bubble", 1},
    });
}

TEST_F(Rules, SpecialPiecesClearTheirAreas) {
    // A ball clears 3 by 3 cells, cut off at the edge: from {0, 0} that is two columns by two
    // rows. Special pieces hit on the way fire in turn. In the three waves the lower row sets off
    // col, col sets off the upper row, and that one takes the r.
    check({
        {"row",                 "g g b / row r r",            "* * * / g g b"},
        {"column",              "r g / r g / col b",          "* g / * g / * b"},
        {"ball",                "g g g b / r y y b / ball r y b", "* * g b / * * y b / g g y b"},
        {"flower",              "flower-r r gem-r g r+web r", "* * * g r+web *"},
        {"flower without its colour", "flower-r g g",         "* g g",              "1708", 1},
        {"line over obstacles", "row stone stone2 hog grey box-g mush-g box2", "* * stone * * * * box", "stone", 1},
        {"line over the immune", "row r bone-g # chick+web",  "* * bone-g # *",     "bone", 1},
        {"line through a web",  "row stone+web r+web",        "* * *",              "web", 2},
        {"line along a big box", "g = = / row big =",         "* = = / g big =",    "=", 2},
        {"chain",               "b b r / g y r / row y col",  "* * * / b b * / g y *", "1706", 2},
        {"chain of three waves", "r y row / g g y / row y col", "* * * / * * * / g g *", "r", 1},
        {"a webbed piece does not pair", "g y / row col+web", "* * / g *",          "y", 1},
    });
}

TEST_F(Rules, PairsClearTheirAreas) {
    // The areas are centred on the tapped cell. Two balls reach three cells to each side, so from
    // column 0 they clear columns 0 to 3 and leave the g in columns 4 and 5. Ball and line make a
    // cross three cells wide, of which two rows and two columns lie on the board.
    check({
        {"two lines: a cross",  "r g g / r b b / row row y",  "* * * / * g g / * b b"},
        {"ball and line: a wide cross",
            "y y g g / y y b b / y y r r / ball row y y",     "* * * * / * * * * / * * g g / * * b b"},
        {"two balls: seven by seven", "ball ball r r g g",    "* * * * g g"},
        {"two balls outrank a line",  "ball ball row r g g",  "* * * * g g",        "1706", 1},
        {"two flowers: everything",
            "r+web g+bubble box2 stone / flower-r flower-g ball r", "* * box * / * * . *"},
        {"a flower takes the ball before the line", "row flower-r ball # r g y", "* * * # * * y", "r", 1},
        {"flower and ball",     "flower-r ball g g b r b y",  "* * g g * * * y",    "ball", 1},
        {"flower without its colour", "flower-r row g g",     "* * g g",            "1706", 1},
        {"a pair sets others off", "y g g / col y y / b p p / row row y", "* * * / * g g / * y y / * p p", "1706", 3},
    });
}

TEST_F(Rules, AnimalsAndFruitAreCollectedOnTheFloor) {
    // Collection needs the bottom row: the chick above r r falls to y 0 and counts, while in the
    // second case it gets no further than y 1. A fruit fills four cells but counts once, and a web
    // on one of them is enough to hold it.
    check({
        {"animal",                  "chick g / r r",          "* * / * g",          "chick", 1},
        {"animal still on its way", "chick g / r r / b y",    "* * / chick g / b y", "chick", 0, {0, 1}},
        {"fruit",                   "g g / F F / F F / r r",  "* * / * * / * * / g g", "F", 1},
        {"fruit under a web stays", "F F r / F+web F r",      "F F * / F+web F *",  "F", 0, {2, 0}},
    });
}

TEST_F(Rules, ObstaclesTakeTheirTurn) {
    // Obstacles act once the group has gone. Ice takes one more cell, unless ice was broken in
    // this turn or a snowman has made some. The grey boxes in the black hole's case keep the
    // refill out, so the swallowed g shows as an empty cell.
    check({
        {"ice spreads",                     "r r # ice g",             "* * # ice ice"},
        {"not when ice broke",              "r r ice # ice g",         "* * * # ice g"},
        {"a snowman comes before ice",      "r r # snowman g # ice b", "* * # snowman ice # ice b"},
        {"a snowman reaches diagonally",    "# # # # g / r r # snowman #", "# # # # ice / * * # snowman #"},
        {"webs and counters keep the cold out", "r r # g+web ice b+timer", "* * # g+web ice b+timer"},
        {"an open shell closes",            "r r # shell",             "* * # shell2"},
        {"a hedgehog rolls",                "r r # hog g",             "* * # g hog"},
        {"two hedgehogs, one candy",        "r r # hog g hog",         "* * # g hog hog"},
        {"not out from under a web",        "r r # hog g+web",         "* * # hog g+web"},
        {"a black hole swallows",           "grey grey grey # / r r g O", "grey grey grey # / . . . O"},
        {"a gem changes colour",            "r r # gem-g",             "* * # gem-*"},
    });
}

// Collecting, rolling and swallowing can follow the same removal. If two of them each ended the
// turn, two moves would be spent, and a turn in which the hole finds nothing to swallow must still
// come to its end.
TEST_F(Rules, ATurnEndsOnceWhateverElseIsGoingOn) {
    // turn() demands that exactly one move is spent.
    check({
        {"collection and hedgehog",   "chick y # # # / r r # hog g", "* * # # # / * y # g hog",   "chick", 1},
        {"collection and black hole", "chick * # # / r r # O",       "* * # # / * * # O",         "chick", 1},
        {"hedgehog and black hole",   "r r # hog * O",               "* * # * hog O"},
        {"collection in the last batch", "flower-r ball r # chick",  "* * * # *",                 "chick", 1},
        {"collection after it",       "# # chick / flower-r ball r", "# # * / * * *",             "chick", 1},
        {"every black hole webbed",   "r r O+web",                   "* * O+web"},
        {"nothing to swallow",
            "grey grey # # # / r r g+web b+timer O",             "grey grey # # # / . . g+web b+timer O"},
    });
}

TEST_F(Rules, TheShovelHitsOneCell) {
    // Unlike a group, the shovel breaks a grey box and takes a candy with both its layers. It
    // gives the obstacles no turn: the ice does not spread to b, and the open shell does not
    // close.
    check({
        {"candy with its layers", "r+bubble+web g g",    "* g g",          "r", 1},
        {"stone",                 "stone2 g g",          "stone g g",      "stone", 0},
        {"grey box",              "grey g g",            "* g g",          "grey", 1},
        {"bone",                  "bone-b g g",          "bone-b g g",     "bone", 1},
        {"a cell of a big box",   "= = g / big = g",     "= = g / big = g", "=", 1, {1, 1}},
        {"special piece",         "row r r",             "* * *"},
        {"obstacles do not act",  "r g g # ice b shell", "* g g # ice b shell", "r", 1},
    }, kShovel);
}

TEST_F(Rules, SweepsHitTheirLine) {
    // Special pieces in the line fire, and the sweep then hits what they have left. So one row
    // piece brings stone2 and box2 down a stage and the sweep breaks both. Two row pieces break
    // stone2 by themselves, and it counts once.
    check({
        {"candies and layers",    "g g y / r+web r+bubble b", "* * * / g g y"},
        {"obstacles",             "r stone2 seed box2 ice bone shell snowman", "* stone * box * bone * snowman", "seed", 1},
        {"big box",               "g = = / r big =",          "* = = / g big =",   "=", 2},
        {"special pieces fire once", "g g y b / r row col row", "* * * * / g g * b", "1706", 3},
        {"what a piece weakens, the sweep breaks", "row stone2 box2", "* * *",     "box", 1},
        {"what a piece breaks is not hit again",   "row row stone2 box2", "* * * *", "stone", 1},
        {"a ball's catch counts at once", "r r / ball y",     "* * / * *"},
    }, kRowSweep);
    check({{"column", "r g / box2 g / r b", "* g / box g / . b"}}, kColumnSweep);
}

TEST_F(Rules, TheOtherBoostersClearTheirAreas) {
    // The bomb reaches three steps from the tapped cell, sideways and upwards added together. From
    // {0, 0} that takes 3, 3, 2, 1 and 0 cells from the five columns; the first would lose a
    // fourth if the board had more than three rows.
    check({{"diamond", "y b p g g / y y b p b / r r y y p", "* * * * g / * * * g b / * * p p p"}}, kBomb);
    check({{"whole board", "r+web stone2 chick / row box snowman", "* * chick / * stone snowman", "r", 1}}, kWind);
    check({{"one colour", "r g g gem-r r+web r", "* g g * r+web *"}}, kColourClear);

    // One beam goes to the left, the way a beam is drawn, and one to the tapped candy itself, with no length.
    constexpr int kBeamZ = 300;
    play("r g g r");
    arm(kColourClear);
    tapCell({3, 0});
    std::vector<engine::Node*> beams;
    // Clearing the list in each step keeps a beam from being counted twice. The pointers do not
    // own the nodes, so they are used before the board moves on.
    ASSERT_TRUE(stepUntil([&] {
        beams.clear();
        for (const auto& node : board().getBoardNode()->getChildren()) {
            if (node->getLocalZOrder() == kBeamZ) {
                beams.push_back(node.get());
            }
        }
        return beams.size() == 2;
    }));
    for (const engine::Node* beam : beams) {
        EXPECT_EQ(beam->getRotation(), 0);
        // Dividing by the length of a beam that ends where it starts would give infinity or NaN,
        // which isfinite() rejects.
        EXPECT_TRUE(std::isfinite(beam->getScale().x) && std::isfinite(beam->getScale().y));
    }
    EXPECT_TRUE(std::ranges::any_of(beams, [](const engine::Node* beam) { return beam->getScale().x == 0; }));
}
// clang-format on

} // namespace
} // namespace varn
