/*
 * Runs the screens around a level: loading, the goals, introductions, the pause dialog and the two
 * booster slots, plus the layout on different displays. enter() starts a level and leaves the test
 * to watch the opening, while play() is used where the board should be ready for taps. Much of the
 * state lives in gameManager() and is set before the level starts, as the slots are filled from it
 * during the opening.
 */
#include "engine/base/Settings.h"
#include "engine/scene/View.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "tests/game/support/GameScreenTest.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"

namespace varn {
namespace {

using namespace engine;
using support::isNear;
using support::parseLevel;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows are written from the top down, but cells count from the bottom: {2, 1} is the g and {2, 0}
// the y.
constexpr std::string_view kSmallBoard = "r r g / b b y";
// Nine rows of nine, so {4, 4} is the middle cell. {0, 6} is an r that touches others of its
// colour, which makes it a valid move for the tests below.
constexpr std::string_view kFullBoard =
    "# g y r p g * g # / r g y r p b b b r / r r row * g b b y r / "
    "p y y * # ball * y g / p bug r # p # * p g / * *+bubble g p # y y bug b / "
    "y+web b g r r stone * p b / box box y * ice stone g box box / "
    "# box # ice # b # box #";

class LevelScreens : public support::GameScreenTest {
protected:
    // judgeMaxLevelNum() takes no argument and goes by the current level number, so that has to be
    // set first.
    static void reach(int level) {
        runData().setLevelNum(level);
        runData().judgeMaxLevelNum();
    }

    // Besides giving the answer, this expects both flags, the hint dialog and the two decorated
    // stage elements to agree on it, so a mode that is half on fails wherever it is called.
    static bool isBoosterModeOn() {
        const bool isOn = gameManager().getFlag(flag::kIsBuyItem);
        EXPECT_EQ(gameManager().getFlag(flag::kIsCloseUseItem), isOn);
        EXPECT_EQ(isPoppedUp("UseItem"), isOn);
        EXPECT_EQ(element("stage", "or32").getChildren().size(), isOn ? 1 : 0);
        EXPECT_EQ(element("stage", "or45").getChildren().size(), isOn ? 1 : 0);
        return isOn;
    }

    void pause() {
        press("stage", "bt1");
        awaitPopUp("option2");
    }
};

TEST_F(LevelScreens, TheLoadingSceneOpensTheLevelAfterEightyFrames) {
    play(kSmallBoard);
    enterState(GameState::Loading);
    // 81 steps still show the loading scene and the next one replaces it.
    step(81);
    EXPECT_TRUE(isLoading());
    step();
    EXPECT_EQ(&scene(), GameMainScene::mainScene.get());
}

TEST_F(LevelScreens, TheFirstFourGoalsAreShownUntilJustBeforeTheBoardAppears) {
    Level level = parseLevel(kSmallBoard);
    // Five goals for a screen with four labels: tb2 to tb5 show 11 to 14, and the fifth has no
    // place.
    level.targetBoxID = {1101, 1102, 1103, 1104, 1105};
    level.targetBoxCount = {11, 12, 13, 14, 15};
    enter(level);
    stepSeconds(2);
    EXPECT_EQ(textOf("target", "tb2"), "11");
    EXPECT_EQ(textOf("target", "tb5"), "14");
    EXPECT_EQ(element("target", "or6").getChildren().size(), 2) << "a plate and an icon";
    EXPECT_EQ(textOf("stage", "tb2"), "20");

    // The pause button must not answer while the goals are still up.
    press("stage", "bt1");
    EXPECT_THAT(popUps(), ElementsAre("target"));
    stepSeconds(0.35F);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(LevelScreens, TheDisplayLinesUpAnyNumberOfGoalsAboutItsMiddle) {
    const std::vector<std::string> kCountLabels[] = {
        {"tb17"}, {"tb13", "tb14"}, {"tb16", "tb17", "tb18"}, {"tb12", "tb13", "tb14", "tb15"}};
    Level level = parseLevel(kSmallBoard);
    level.targetBoxID.clear();
    level.targetBoxCount.clear();
    for (const auto& labels : kCountLabels) {
        // The same level gains one goal each round, with its number as its count, so round three
        // expects the labels 1, 2 and 3.
        level.targetBoxID.push_back(codes::kCandy + static_cast<int>(labels.size()));
        level.targetBoxCount.push_back(static_cast<int>(labels.size()));
        play(level);
        const auto xOf = [](const std::string& name) {
            return element("stage", name).getRectOnScreen().centre().x;
        };
        for (std::size_t goal = 0; goal < labels.size(); ++goal) {
            EXPECT_EQ(textOf("stage", labels[goal]), std::to_string(goal + 1));
        }
        // The outer two labels lie equally far from the middle when their sum is twice the
        // middle's x. With a single goal both are the same label, which must then be centred
        // itself.
        EXPECT_FLOAT_EQ(xOf(labels.front()) + xOf(labels.back()), 2 * xOf("tb1"));
    }
}

TEST_F(LevelScreens, AnIntroductionHoldsBackTheBoardOnTheFirstVisitOnly) {
    constexpr int kTenthIntroduction = 24;
    reach(kTenthIntroduction);
    enter(parseLevel(kSmallBoard), kTenthIntroduction);
    EXPECT_NEAR(timeUntil([] { return isPoppedUp("teach 3"); }), 2.4, 0.05);
    EXPECT_EQ(animationOf(element("teach 3", "or7")), "010");
    // However long the player takes to read, the board may not start before the button is pressed.
    stepSeconds(10);
    EXPECT_FALSE(board().isPlaying());
    press("teach 3", "bt1");
    EXPECT_THAT(popUps(), IsEmpty());
    timeUntil([] { return board().takesTaps(); });

    // With the highest level raised to 25, level 24 counts as visited and its introduction stays
    // away.
    reach(kTenthIntroduction + 1);
    play(parseLevel(kSmallBoard), kTenthIntroduction);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(LevelScreens, AnIntroductionThatWasNeverClosedDoesNotHoldBackTheNextLevel) {
    // The dialog is left open on purpose; the next level has to start without waiting for it.
    enter(parseLevel(kSmallBoard), 1);
    awaitPopUp("teach 3");
    play(kSmallBoard);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(LevelScreens, PausingKeepsTouchesFromTheBoardUntilTheDialogIsClosed) {
    play(kFullBoard);
    for (const char* button : {"bt1", "play-on"}) {
        SCOPED_TRACE(button);
        pause();
        // A valid move on a board that isn't covered. Here it must be swallowed, so that the board
        // still takes taps and only the turn at the end costs one of the 20 moves.
        tapCell({0, 6});
        press("stage", "bt1");
        EXPECT_TRUE(board().takesTaps());
        EXPECT_THAT(popUps(), ElementsAre("option2"));

        // An impatient second tap must not leave the dialog half closed.
        press("option2", button);
        press("option2", button);
        stepSeconds(0.3F);
        EXPECT_THAT(popUps(), IsEmpty());
    }
    turn({0, 6});
    EXPECT_EQ(textOf("stage", "tb2"), "19");
}

TEST_F(LevelScreens, TheSoundSwitchesShowAndStoreThePlayersChoice) {
    play(kSmallBoard);
    for (const auto& [box, key] : {std::pair{"bt2", "musicItem"}, std::pair{"bt3", "soundItem"}}) {
        // The first round finds the box unchecked and the second undoes the first, so both
        // directions are covered.
        for (const bool wasOff : {false, true}) {
            SCOPED_TRACE(key);
            pause();
            EXPECT_EQ(dynamic_cast<varnCore::UICheckBox&>(element("option2", box)).isChecked(), wasOff);
            press("option2", box);
            // A stored true means switched off. The default is the opposite of what is expected,
            // so a choice that was never stored fails.
            EXPECT_EQ(settings().getBool(key, wasOff), !wasOff);
            press("option2", "bt1");
            stepSeconds(0.3F);
        }
    }
}

TEST_F(LevelScreens, QuittingClosesTheBannerAndEndsBoosterMode) {
    gameManager().giftItemType = booster::kShovel;
    play(kSmallBoard);
    // Turns booster mode on, so that quitting has something to end.
    press("stage", "bt3");
    pause();
    press("option2", "bt4");
    EXPECT_TRUE(isLoading());
    EXPECT_TRUE(gameManager().getFlag(flag::kIsMapOrStage));
    EXPECT_FALSE(gameManager().getFlag(flag::kIsBuyItem));
    EXPECT_EQ(platform.host.getCallsOf("closeBanner").size(), 1);
}

TEST_F(LevelScreens, AFilledSlotTogglesBoosterModeAndTheNextTapOnTheBoardSpendsIt) {
    gameManager().giftItemType = booster::kShovel;
    enter(parseLevel(kSmallBoard));
    stepSeconds(2.6F);
    press("stage", "bt3");
    EXPECT_FALSE(isBoosterModeOn()) << "the gift has yet to arrive";
    timeUntil([] { return board().takesTaps(); });

    // Three presses, an odd number, leave the mode on for the tap that follows.
    for (const bool isOn : {true, false, true}) {
        press("stage", "bt3");
        EXPECT_EQ(isBoosterModeOn(), isOn);
    }
    EXPECT_EQ(textOf("UseItem", "tb1"), "Click to eliminate\n a square");
    tapCell({2, 1});
    EXPECT_FALSE(isBoosterModeOn());
    settle();
    // The shovel removed the g at {2, 1} and nothing else; the y beneath it stays.
    EXPECT_EQ(support::drawBoard(board(), {3, 2}), "r r * / b b y");
    press("stage", "bt3");
    EXPECT_FALSE(isBoosterModeOn()) << "the slot is empty";
}

TEST_F(LevelScreens, TheCountdownBoxOpensOnceWhenItsTimeIsUpAndTheOtherSlotOnlyCancels) {
    gameManager().setFlag(flag::kCountDownIsOpen, true);
    gameManager().giftItemType = booster::kShovel;
    play(kSmallBoard);
    // Pressed long before the time is up: this must not open the box, nor be remembered and open
    // it later.
    press("stage", "bt2");
    stepSeconds(15);
    EXPECT_EQ(board().countDownItemIndex, booster::kNone);

    // The second press comes while the box is opening and must not start it again.
    press("stage", "bt2");
    press("stage", "bt2");
    stepSeconds(5);
    EXPECT_NE(board().countDownItemIndex, booster::kNone);
    EXPECT_FALSE(board().countDownBoxReady);

    // Replaces whatever came out of the box with a known booster, so the hint's text can be
    // checked.
    board().countDownItemIndex = booster::kShuffle;
    press("stage", "bt2");
    EXPECT_TRUE(isBoosterModeOn());
    EXPECT_EQ(textOf("UseItem", "tb1"), "Click to rearrange\n the squares");
    // While one slot is in use, the other only ends the mode. The selected slot stays the
    // countdown one instead of switching over.
    press("stage", "bt3");
    EXPECT_FALSE(isBoosterModeOn());
    EXPECT_EQ(gameManager().getItemType(), kCountDownSlot);
}

TEST_F(LevelScreens, TheDisplayAnswersNothingOnceTheLevelIsLost) {
    gameManager().giftItemType = booster::kShovel;
    Level level = parseLevel(kSmallBoard);
    // The tap on the pair of r uses up the only move, so the level is lost once the board settles.
    level.moveCount = 1;
    play(level);
    tapCell({0, 0});
    settle();
    press("stage", "bt1");
    press("stage", "bt3");
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(LevelScreens, ABusyBoardAtRestTakesFewDrawCalls) {
    // Both slots are in use and the full board is at rest, which makes this a demanding scene for
    // the limit of 50.
    gameManager().setFlag(flag::kCountDownIsOpen, true);
    gameManager().giftItemType = booster::kBomb;
    play(kFullBoard);
    stepSeconds(3);
    EXPECT_LE(platform.graphics.getDrawCalls().size(), 50);
}

class LevelScreenOn : public LevelScreens, public testing::WithParamInterface<support::Display> {};

TEST_P(LevelScreenOn, CentresTheBoardBetweenTheDisplayAndTheSlots) {
    // The display has to be chosen before the level is built on it.
    launchOn(GetParam());
    gameManager().giftItemType = booster::kShovel;
    play(kFullBoard);

    const Size visible = view().getDesignSize();
    EXPECT_THAT(board().screenPointOf({4, 4}), isNear(visible.centre(), 0.5F));
    // The distance from the centre to the edge of the largest board, hence the doubling for its
    // width and height.
    const float boardReach = kMaxBoardSide * kHalfCell;
    const Rect boardArea{visible.centre().x - boardReach, visible.centre().y - boardReach, 2 * boardReach,
                         2 * boardReach};
    for (const char* name : {"tb1", "moves", "tb3", "bt1", "bt2", "bt3"}) {
        SCOPED_TRACE(name);
        const Rect area = element("stage", name).getRectOnScreen();
        EXPECT_FALSE(area.intersects(boardArea));
        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.maxX() <= visible.width);
        // On a display with a notch the top 70 units have to stay free.
        EXPECT_LE(area.maxY(), visible.height - (GetParam().hasNotch ? 70 : 0));
    }
    EXPECT_LT(element("stage", "or14").getRectOnScreen().maxX(), 0) << "a warning waits out of sight";
    turn({0, 6});

    press("stage", "bt3");
    // The hint may not hide the cells among which the player is about to choose.
    EXPECT_FALSE(element("UseItem", "hint").getRectOnScreen().intersects(boardArea));
}

INSTANTIATE_TEST_SUITE_P(Displays, LevelScreenOn, testing::ValuesIn(support::kDisplays),
                         testing::PrintToStringParamName());

} // namespace
} // namespace varn
