/*
 * Checks which moves the greedy and the random policy choose on small drawn boards, and that a
 * seed gives the same game whatever the move budget. The first two tests ask a policy for a move
 * without making it, so the board stays as drawn. The last one has the referee play whole games
 * and compares their result, taps and final board.
 */
#include "PlaytestTest.h"
#include "engine/scene/Director.h"
#include "tools/playtest/policies/GreedyPolicy.h"
#include "tools/playtest/policies/RandomPolicy.h"

#include <set>

namespace playtest {
namespace {

using namespace varn;
using Policies = PlaytestTest;

TEST_F(Policies, GreedyTapsWhatHelpsMost) {
    struct Case {
        const char* name;
        const char* drawing;
        const char* goal;
        // Each of these columns is a right answer, since a group can be tapped at any of its
        // pieces.
        std::vector<int> columns;
    };
    const Case cases[] = {
        {"the largest group, if none helps", "r r y y y g g", "p", {2, 3, 4}},
        {"the goal's colour", "r r y y y g g", "g", {5, 6}},
        {"next to a box", "box2 r r y y y", "box", {1, 2}},
        {"the colour that a box yields to", "box-g r r y y y g g box-g", "1701", {6, 7}},
        {"under bubbles", "r r+bubble y y y", "bubble", {0, 1}},
        {"below an animal", "chick b p b p / r r y y y", "chick", {0, 1}},
        {"a blast for stones", "stone row stone y y y", "stone", {1}},
        {"a large group, keeping a lone ball", "ball r y y y", "p", {2, 3, 4}},
        {"a new piece next to an old one", "y y y y y ball", "p", {4}},
        {"a pair", "row col y y y", "p", {0, 1}},
    };
    for (const Case& test : cases) {
        Level level = support::parseLevel(test.drawing);
        level.targetBoxID = {support::codeOf(test.goal)};
        ASSERT_EQ(enter(level), std::nullopt) << test.name;
        // Only the column is compared, so on the board with two rows the row of the tap does not
        // matter.
        EXPECT_THAT(test.columns, testing::Contains(GreedyPolicy(1, false).chooseMove(board())->cell.x))
            << test.name;
    }
}

TEST_F(Policies, RandomTapsEveryLegalMoveAndNoOther) {
    enter("r r y ball box g g ball+web");
    RandomPolicy policy(1, false);
    std::set<int> columns;
    // The seed is fixed, so the 200 draws are the same in every run. They are plenty for each of
    // the five legal columns to turn up.
    for (int i = 0; i < 200; ++i) {
        columns.insert(policy.chooseMove(board())->cell.x);
    }
    // The pairs are at 0, 1 and 5, 6, and the free ball is at 3. The lone y at 2, the box at 4 and
    // the webbed ball at 7 must never be chosen.
    EXPECT_THAT(columns, testing::ElementsAre(0, 1, 3, 5, 6));
}

// Move budgets are tuned on this: the warnings of few moves must not disturb the game's random numbers.
TEST_F(Policies, ASeedPlaysTheSameGameUnderAnyBudget) {
    Level level = support::parseLevel("r r y g b / y g b r r / b box3 bug g y / r y g b b / g g r y y");
    level.fallingBox = {codes::kCandy, codes::kCandy + 1, codes::kCandy + 2, codes::kCandy + 3};
    level.targetBoxID = {codes::kCandy};
    level.targetBoxCount = {30};
    const auto play = [&](int moves) {
        // Leaves the board of the previous play and runs a frame before the level is entered
        // again.
        engine::director().showScene(engine::create<engine::Scene>());
        game.step();
        level.moveCount = moves;
        // The referee goes on counting from game to game, so the taps of this one are a
        // difference.
        const int tapsBefore = referee.getTaps();
        enter(level, 5);
        GreedyPolicy policy(5, false);
        const Result result = referee.playOut(policy).result;
        return std::tuple(result, referee.getTaps() - tapsBefore, support::drawBoard(board(), {5, 5}));
    };
    const auto ample = play(200);
    const int needed = std::get<int>(ample);
    ASSERT_GT(needed, 10);
    // If the ample game took 25 taps, a budget of 25 must give the same result, taps and board,
    // while 24 must lose.
    EXPECT_EQ(play(needed), ample);
    EXPECT_EQ(std::get<Result>(play(needed - 1)), Result::Lost);
}

} // namespace
} // namespace playtest
