/*
 * Ends levels on a tiny board and checks the screens that follow, "victory" and "fail", with their
 * buttons, advertisements and the revive. win and lose each finish a level with one tap and wait
 * for the screen. The host is played by the test: setAnswer decides what it has to offer, and
 * VarnSDK::rr delivers the result of a video. Leaving is judged by the loading state and the flags
 * that tell the map how to go on.
 */
#include "game/host/VarnSDK.h"
#include "game/state/GameManager.h"
#include "tests/game/support/GameScreenTest.h"

namespace varn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kBoard = "r r g / b b y";
// The id that belongs to the revive. A reward with another id, such as 3, must be ignored.
constexpr int kReviveId = 2;

class ResultScreens : public support::GameScreenTest {
protected:
    void win(int level) {
        // The goal is two r and the board holds exactly two, so a single tap on the pair wins.
        play(withGoal(kBoard, support::codeOf("r"), 2), level);
        tapCell({0, 1});
        awaitPopUp("victory");
    }

    void lose() {
        Level level = support::parseLevel(kBoard);
        // One move, so the tap below uses up the last one.
        level.moveCount = 1;
        play(level);
        // Drops the calls made while the level started, so that later checks see only what the
        // failure sends.
        platform.host.clear();
        tapCell({0, 1});
        awaitPopUp("fail");
    }

    void watchVideo() {
        // Has to come before the press, as without a video the button asks the host for nothing.
        platform.host.setAnswer("hasRewardAd", true);
        press("fail", "bt1");
    }

    void answerVideo(bool ok, int id) {
        VarnSDK::rr(ok, id);
        // The answer only takes effect in a step. Tests that need two answers in one frame call rr
        // directly for the first.
        step();
    }

    static bool isBoundForTheMap() { return isLoading() && gameManager().getFlag(flag::kIsMapOrStage); }

    // Reads the state from bt1 and demands that the rest agrees: or12 and the stopwatch with the
    // offer, or bt2 and the sad puppy without it. One call thus checks the whole screen in either
    // state.
    static bool offersRevive() {
        const bool offers = element("fail", "bt1").isShown();
        EXPECT_EQ(element("fail", "or12").isShown(), offers);
        EXPECT_EQ(element("fail", "or10").getChildren().size(), offers ? 1 : 0) << "the stopwatch";
        EXPECT_EQ(element("fail", "bt2").isShown(), !offers);
        EXPECT_EQ(element("fail", "or14").getChildren().size(), offers ? 0 : 1) << "the sad puppy";
        return offers;
    }
};

TEST_F(ResultScreens, WinningMovesThePlayerOnButNotPastTheLastLevel) {
    for (const auto& [level, highest] : {std::pair{7, 8}, std::pair{800, 800}}) {
        runData().setLevelNum(level);
        // Makes the level to be won the highest one reached, so that winning has something to
        // raise.
        runData().judgeMaxLevelNum();
        win(level);
        EXPECT_THAT(popUps(), ElementsAre("victory2", "victory"));
        EXPECT_EQ(textOf("victory", "tb1"), std::to_string(level));
        // The current level moves on even at the end: after 800 it is 801, while the highest stays
        // 800.
        EXPECT_EQ(runData().getLevelNum(), level + 1);
        EXPECT_EQ(runData().getMaxLevelNum(), highest);
        EXPECT_FALSE(gameManager().getFlag(flag::kGameWin));
    }
}

TEST_F(ResultScreens, TheWonScreensButtonsAnswerOnlyOnceTheyHaveAppeared) {
    for (const auto& [button, continues] : {std::pair{"bt2", true}, std::pair{"bt1", false}}) {
        win(kPlainLevel);
        press("victory", button);
        EXPECT_FALSE(isBoundForTheMap());
        // The button exists but is still invisible, and so the press before this had no effect.
        EXPECT_EQ(element("victory", button).getOpacity(), 0);

        stepSeconds(1);
        EXPECT_EQ(element("victory", button).getOpacity(), 255);
        press("victory", button);
        EXPECT_TRUE(isBoundForTheMap());
        EXPECT_EQ(gameManager().getFlag(flag::kIsContinueNotHome), continues);
    }
}

TEST_F(ResultScreens, TheAdvertisementNeedsASeasonedPlayerAndAHostThatHasOneAndCoversNoButton) {
    for (const auto& [isSeasoned, hasOne] :
         {std::pair{false, true}, std::pair{true, false}, std::pair{true, true}}) {
        gameManager().setFlag(flag::kIsOutSixLevel, isSeasoned);
        platform.host.setAnswer("hasNative", hasOne);
        win(kPlainLevel);
        stepSeconds(1);
        // Both conditions are needed, so only the third round may show the banner.
        EXPECT_EQ(platform.host.getCallsOf("showNativeBanner").size(), isSeasoned && hasOne ? 1 : 0);
    }
    // The last round has left the banner showing, so its place is compared with the buttons' frame
    // as the player sees it.
    EXPECT_FALSE(element("victory", "or14")
                     .getRectOnScreen()
                     .intersects(element("victory", "frame").getRectOnScreen()));

    platform.host.clear();
    press("victory", "bt1");
    EXPECT_THAT(textsSentTo("closeNativeBanner"), ElementsAre("native"));
}

TEST_F(ResultScreens, TheReviveIsOfferedForFiveSecondsAndThenGivesWayToARetry) {
    lose();
    press("fail", "bt1");
    EXPECT_THAT(platform.host.getCallsOf("showRewardAd"), IsEmpty()) << "the host has no video";
    // The offer must still stand after 4.4 seconds and be gone 0.2 seconds later.
    stepSeconds(4.4F);
    EXPECT_TRUE(offersRevive());
    stepSeconds(0.2F);
    EXPECT_FALSE(offersRevive());

    press("fail", "bt2");
    EXPECT_TRUE(isBoundForTheMap());
    EXPECT_TRUE(gameManager().getFlag(flag::kIsFailContinueNotHome));
    EXPECT_TRUE(gameManager().getFlag(flag::kIsContinueNotHome));
    EXPECT_THAT(textsSentTo("UM_onEvent"), ElementsAre("try_again_1"));
    EXPECT_THAT(textsSentTo("UM_failLevel"), ElementsAre("level_7"));
}

TEST_F(ResultScreens, OnlyAWatchedReviveVideoRevivesAndOnlyOnce) {
    lose();
    watchVideo();
    // Two answers that must not revive: a video not watched to its end, and a reward with the id
    // 3.
    answerVideo(false, kReviveId);
    answerVideo(true, kReviveId + 1);
    EXPECT_THAT(popUps(), ElementsAre("fail"));

    // The video outlasts the offer, and its reward comes twice.
    stepSeconds(30);
    // No step follows, so this reward and the next are dealt with together. The 5 in tb2 must come
    // from a single revive.
    VarnSDK::rr(true, kReviveId);
    answerVideo(true, kReviveId);
    timeUntil([] { return board().takesTaps(); });
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_EQ(textOf("stage", "tb2"), "5");

    // Lets the next tap lose again. The second failure makes no offer, and a late reward changes
    // nothing: "revival_video" has been sent once.
    runData().setTempTarget(1);
    tapCell({0, 0});
    awaitPopUp("fail");
    EXPECT_FALSE(offersRevive());
    answerVideo(true, kReviveId);
    EXPECT_THAT(popUps(), ElementsAre("fail"));
    EXPECT_THAT(textsSentTo("UM_onEvent"), ElementsAre("revival_video"));
}

TEST_F(ResultScreens, ARewardDoesNothingOnceThePlayerHasGoneHome) {
    // Set beforehand so that the check at the end proves that going home clears it.
    gameManager().setFlag(flag::kIsFailContinueNotHome, true);
    lose();
    watchVideo();

    // The first reward comes in the very frame in which the player leaves.
    const engine::Vec2 home = element("fail", "bt3").getRectOnScreen().centre();
    touch(engine::TouchPhase::Began, home);
    VarnSDK::rr(true, kReviveId);
    touch(engine::TouchPhase::Ended, home);
    // A second reward arrives when the player has already left. The events hold "try_again_0" and
    // no "revival_video", so neither reward revived the level.
    answerVideo(true, kReviveId);

    EXPECT_TRUE(isBoundForTheMap());
    EXPECT_FALSE(gameManager().getFlag(flag::kIsFailContinueNotHome));
    EXPECT_THAT(textsSentTo("UM_onEvent"), ElementsAre("try_again_0"));
    EXPECT_THAT(platform.host.getCallsOf("showBanner"), IsEmpty());
}

} // namespace
} // namespace varn
