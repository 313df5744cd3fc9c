/*
 * Plays the heading game from the map through "gameMain" and "game1" to the result in "victory1"
 * and back. Stars are paid when the game starts, the score is kept by the running
 * ActivityLevelScene, and power is paid for a win even if the program restarts before the result
 * is closed. Tests wait on the ball's state instead of fixed times, since a tap counts only while
 * the ball falls within reach.
 */
#include "game/scenes/ActivityLevelScene.h"
#include "game/state/GameManager.h"
#include "game/state/Tutorials.h"
#include "tests/game/support/MapTest.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/teach/TeachManager.h"

namespace varn {
namespace {

using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class MiniGame : public support::MapTest {
protected:
    void openEntry(Profile changes = {}, const support::Display& display = support::kPhone) {
        // insert leaves keys that are already present untouched, so the caller's values win over
        // these defaults: with starNum 14 passed in, the 60 is ignored.
        changes.insert({{"starNum", 60}, {"xiaoyouxiIsOpen", 1}, {"firstInSmallGame", 0}});
        visit(reached(19, std::move(changes)), display);
        pressAndWait("map", "bt4");
    }

    void start(Profile changes = {}) {
        openEntry(std::move(changes));
        pressAndWait("gameMain", "bt2");
    }

    /// Long enough for the next screen to come to rest.
    void pressAndWait(const std::string& screen, const std::string& button) {
        // The half second also covers buttons that lead nowhere, so a test can check that the
        // screen has stayed.
        press(screen, button);
        stepSeconds(0.5F);
    }

    // The cast throws when another scene is running, so this and the helpers built on it work only
    // during the game.
    static ActivityLevelScene& game() { return dynamic_cast<ActivityLevelScene&>(scene()); }
    static float ballHeight() { return game().getBall()->getPosition().y; }
    static int ballLook() { return game().getBall()->getPlayer()->getActionID(); }

    void tapPitch() { press("game1", "header-spot"); }

    // Waits for the ball before each tap, as an early tap would be lost. If the ball never comes,
    // the ASSERT ends this helper only and the test goes on with fewer headers.
    void head(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(stepUntil([] { return game().isBallInReach(); }));
            tapPitch();
        }
    }

    void leaveResult() {
        awaitPopUp("victory1");
        // Lets the result come to rest before its button is pressed.
        stepSeconds(0.5F);
        pressAndWait("victory1", "bt1");
        stepSeconds(0.5F);
    }
};

TEST_F(MiniGame, CostsFifteenStars) {
    // 14 is one star short, so the button must neither start the game nor take anything. With 15
    // the game starts and 0 are left.
    openEntry({{"starNum", 14}});
    pressAndWait("gameMain", "bt2");
    EXPECT_EQ(textOf("gameMain", "tb2"), "14");
    pressAndWait("gameMain", "bt1");
    EXPECT_TRUE(isRunning("map"));
    EXPECT_EQ(runData().getStarNum(), 14);

    start({{"starNum", 15}});
    EXPECT_TRUE(isRunning("game1"));
    EXPECT_EQ(runData().getStarNum(), 0);
    EXPECT_EQ(countEvents("enterSmallGame"), 1);
}

TEST_F(MiniGame, FifteenHeadersWinOneUnitOfPower) {
    start();
    // Running totals of "good" after 5, 10 and 15 headers. The last five add none, because the
    // winning header plays "xiaoyouxichenggong" instead.
    for (const int cheers : {1, 2, 2}) {
        EXPECT_FALSE(isStored("smallGameIsWin"));
        head(5);
        EXPECT_EQ(countPlays("good"), cheers);
    }
    EXPECT_EQ(countPlays("xiaoyouxichenggong"), 1);
    head(1);
    EXPECT_EQ(textOf("game1", "tb1"), "15") << "a won game takes no more headers";

    awaitPopUp("victory1");
    EXPECT_EQ(textOf("victory1", "tb1"), "Congratulation!");
    EXPECT_EQ(animationOf(element("victory1", "or4")), "kaixin");
    leaveResult();
    EXPECT_EQ(textOf("map", "tb4"), "6");
    // The win has been paid by now, and a restart must not pay it again: the power stays at 6.
    relaunch();
    stepSeconds(1);
    EXPECT_EQ(runData().getPower(), 6);
}

TEST_F(MiniGame, AWinSurvivesARestartAndAnUnfinishedGamePaysNothing) {
    // One header short pays nothing and leaves 5, while the fifteenth gives 6. The price is gone
    // both times: 60 - 15 = 45.
    for (const auto& [headers, power] : {std::pair{14, 5}, std::pair{15, 6}}) {
        start();
        head(headers);
        relaunch();
        stepSeconds(1);
        EXPECT_EQ(runData().getPower(), power);
        EXPECT_EQ(runData().getStarNum(), 45);
    }
}

TEST_F(MiniGame, OnlyAFallingBallInTheZoneCanBeHeadedAndAMissLoses) {
    start();
    ASSERT_TRUE(stepUntil([] { return game().getBall() != nullptr && ballHeight() < 400; }));
    EXPECT_EQ(ballLook(), 97);
    tapPitch();
    EXPECT_EQ(game().getScore(), 1);
    EXPECT_EQ(animationOf(element("game1", "or3")), "dinqiu_qitiao");

    // The first of three taps that must not count: while the ball rises, while it shows look 88,
    // and below 320. The score is checked once after all three and must still be 1.
    tapPitch();
    EXPECT_LT(ballHeight(), 640) << "rising through the zone";
    stepSeconds(0.7F);
    EXPECT_EQ(ballLook(), 88);
    tapPitch();
    ASSERT_TRUE(stepUntil([] { return ballHeight() < 320; }));
    EXPECT_EQ(ballLook(), 96);
    EXPECT_EQ(animationOf(element("game1", "or3")), "dinqiu_dengdai");
    tapPitch();
    EXPECT_EQ(game().getScore(), 1);

    awaitPopUp("victory1");
    EXPECT_EQ(textOf("victory1", "tb1"), "Fail");
    EXPECT_EQ(animationOf(element("victory1", "or4")), "shangxin");
    leaveResult();
    EXPECT_EQ(textOf("map", "tb4"), "5");
}

TEST_F(MiniGame, PausingHoldsTheBallUntilANewCountDownHasEnded) {
    start();
    pressAndWait("game1", "bt2");
    EXPECT_THAT(popUps(), IsEmpty()) << "before the ball is there";

    head(1);
    ASSERT_TRUE(stepUntil([] { return game().isBallInReach(); }));
    pressAndWait("game1", "bt2");
    // The ball must keep exactly this height through the pause and the count-down that follows it.
    const float height = ballHeight();
    tapPitch();
    pressAndWait("pause", "bt1");
    tapPitch();
    // Pressed during the new count-down, when the game cannot be paused again.
    pressAndWait("game1", "bt2");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_EQ(ballHeight(), height);
    EXPECT_EQ(game().getScore(), 1);
    // One count-down for the start and one for the return from the pause.
    EXPECT_EQ(countPlays("readygo"), 2);

    // Falling below the held height proves that the ball moves again, and it is still within reach
    // for the second header.
    ASSERT_TRUE(stepUntil([height] { return ballHeight() < height; }));
    tapPitch();
    EXPECT_EQ(game().getScore(), 2);
}

TEST_F(MiniGame, AFingerLiftedFromThePauseButtonAfterTheEndPausesNothing) {
    start();
    head(1);
    const engine::Vec2 button = element("game1", "bt2").getRectOnScreen().centre();
    // The finger goes down while the game runs and stays there until the ball has been missed.
    // Only the lift comes after the end.
    touch(TouchPhase::Began, button);
    awaitPopUp("victory1");
    touch(TouchPhase::Ended, button);
    EXPECT_THAT(popUps(), ElementsAre("victory1"));
}

TEST_F(MiniGame, TheFirstBallWaitsForTheTutorialsTapOnEveryScreen) {
    for (const support::Display& display : support::kDisplays) {
        SCOPED_TRACE(display);
        openEntry({{"firstInSmallGame", 1}}, display);
        EXPECT_EQ(animationOf(element("gameMain", "bt2")), "dianji");
        pressAndWait("gameMain", "bt2");
        ASSERT_TRUE(stepUntil([] { return runningTutorial() == tutorial::kFirstHeader; }));
        const float height = ballHeight();
        // Without the tutorial the ball would have dropped in three seconds. The pause button is
        // dead as well during this time.
        stepSeconds(3);
        press("game1", "bt2");
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_EQ(ballHeight(), height);

        // Taps the ball itself, not "header-spot". This tap counts as the first header, so one
        // more makes 2.
        tap(placeOf(*game().getBall()));
        stepSeconds(0.5F);
        EXPECT_EQ(runningTutorial(), varnCore::TeachManager::kNone);
        EXPECT_GT(ballHeight(), height);
        head(1);
        EXPECT_EQ(game().getScore(), 2);
    }

    relaunch();
    pressAndWait("map", "bt4");
    EXPECT_EQ(animationOf(element("gameMain", "bt2")), "");
    pressAndWait("gameMain", "bt2");
    // Nobody taps here, so the result can come only if the ball falls without waiting for a
    // tutorial.
    awaitPopUp("victory1");
}

} // namespace
} // namespace varn
