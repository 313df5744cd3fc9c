// What the board shows in the head-up display.

#include "engine/scene/Sprite.h"
#include "game/state/GameManager.h"
#include "tests/game/support/GameScreenTest.h"
#include "varnCore/component/ui/UIManager.h"

namespace varn {
namespace {

using support::codeOf;
using support::parseLevel;

// Adds a look at whether an element of the stage form is visible, which the tests of hidden and
// revealed parts need.
class Display : public support::GameScreenTest {
protected:
    static bool isShown(const std::string& name) { return element("stage", name).isVisible(); }
};

TEST_F(Display, EachGoalHasItsLabel) {
    // Which labels are used depends on the number of goals: a single goal has tb17, while two
    // share tb13 and tb14.
    const std::vector<std::string> layouts[] = {
        {"tb17"}, {"tb13", "tb14"}, {"tb16", "tb17", "tb18"}, {"tb12", "tb13", "tb14", "tb15"}};
    Level level = withGoal("r r", codes::kCandy, 10);
    for (const auto& labels : layouts) {
        play(level);
        for (std::size_t goal = 0; goal < labels.size(); ++goal) {
            EXPECT_EQ(textOf("stage", labels[goal]), std::to_string(10 + goal));
        }
        // Adds a goal for the next round, with the next ID and a count one higher. The second
        // round thus expects 10 and 11.
        level.targetBoxID.push_back(level.targetBoxID.back() + 1);
        level.targetBoxCount.push_back(level.targetBoxCount.back() + 1);
    }
}

TEST_F(Display, AGoalCountsDownWhenItsIconsArriveAndEndsInOneTick) {
    Level level = parseLevel("r r # r r # r r");
    // Three separate pairs of r stand against a goal of 3. The goal for g can't be met here, which
    // keeps the level going to the end.
    level.targetBoxID = {codeOf("r"), codeOf("g")};
    level.targetBoxCount = {3, 1};
    play(level);

    tapCell({0, 0});
    // The tap has removed two pieces, but the label waits for their icons. A second later it shows
    // 3 - 2 = 1.
    EXPECT_EQ(textOf("stage", "tb13"), "3");
    stepSeconds(1);
    EXPECT_EQ(textOf("stage", "tb13"), "1");
    EXPECT_EQ(textOf("stage", "tb2"), "19");

    // The first of these turns completes the goal, and the second removes two more r. That must
    // not add another tick.
    turn({3, 0});
    turn({6, 0});
    EXPECT_EQ(textOf("stage", "tb13"), "");
    const auto isTick = [](const auto& child) {
        return dynamic_cast<engine::Sprite*>(child.get()) != nullptr;
    };
    EXPECT_EQ(std::ranges::count_if(element("stage", "tb13").getChildren(), isTick), 1);
    EXPECT_TRUE(board().isPlaying());
}

TEST_F(Display, StarsComeWithTheScore) {
    play("r r r r r r / r r r r r r");
    EXPECT_FALSE(isShown("or4"));
    turn({0, 0});
    // Twelve pieces in one tap give a score that earns the first star and not yet the other two.
    ASSERT_EQ(board().getScore(), 4560);
    EXPECT_TRUE(isShown("or4"));
    EXPECT_FALSE(isShown("or5") || isShown("or6"));
}

TEST_F(Display, TheLastTenAndTheLastFiveMovesAreAnnounced) {
    for (const auto& [moves, name] : {std::pair{10, "or14"}, {5, "or15"}}) {
        Level level = parseLevel("r r");
        // One tap uses up the extra move and leaves exactly 10 or 5.
        level.moveCount = moves + 1;
        play(level);
        // Read before the tap, as the sign leaves this place: it stands 400 to the right after 0.7
        // seconds and is back a second later.
        const engine::Vec2 home = element("stage", name).getPosition();
        tapCell({0, 0});
        settle();
        stepSeconds(0.7F);
        EXPECT_THAT(element("stage", name).getPosition(), support::isNear(home + engine::Vec2{400, 0}));
        stepSeconds(1);
        EXPECT_THAT(element("stage", name).getPosition(), support::isNear(home));
    }
}

TEST_F(Display, ALevelCanBePlayedWithoutIt) {
    launch({1080, 2340});
    // Replaces the function that builds the stage control with one that does nothing. It must
    // happen before play, which would otherwise create the display.
    varnCore::UIManager::getInstance()->registUICustomControlCreateFunc("stage", "stage", [](auto&&) {});
    play(withGoal("r r # row row r", codeOf("r"), 3));
    // Makes sure that the display is really absent, or the rest would prove nothing.
    ASSERT_EQ(gameManager().getMoveCount(), nullptr);
    turn({0, 0});
    EXPECT_TRUE(board().isPlaying());
    // The first turn took two r. The third lies at the end of the second group, and the win shows
    // that this turn reached it.
    turn({3, 0});
    EXPECT_TRUE(isPoppedUp("victory2"));
}

} // namespace
} // namespace varn
