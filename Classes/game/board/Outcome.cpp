// Spending moves, winning, failing and continuing. The only file of the board that knows a screen class.

#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/host/DcUtil.h"
#include "game/host/HostBridge.h"
#include "game/screens/FormGameFailUI.h"
#include "game/state/GameManager.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/ui/UIManager.h"

namespace varn {

using namespace varnCore;

namespace {

constexpr int kStarsForNewLevel = 3;
constexpr float kFanfareDelay = 1.5F;
// The victory screen opens after both times, 1.5 + 1.5 = 3 seconds after win().
constexpr float kFanfareTime = 1.5F;
constexpr float kFailScreenDelay = 0.5F;

void interruptMusic(std::string_view jingle) {
    SoundManager::getInstance()->setMusicPause();
    playEffect(jingle);
}

} // namespace

// Has to run before changeMoveCounts(), as it does in endTurn(). When the last move meets the
// goals, win() has cleared isPlaying by then, so lose() returns at once although no moves are
// left. A booster's turn leaves the temporary target alone.
void GameMainScene::judgeSuccess() {
    if (!flags_.isBuyItemTurn) {
        runData().setTempTarget(getMovesLeft() - 1);
    }
    // A goal may be overshot, so a count below 0 passes too. An empty list counts as met.
    const bool goalsMet = std::ranges::all_of(goalCountList_, [](int count) { return count <= 0; });
    if (goalsMet && flags_.isPlaying && !gameManager().getFlag(flag::kGameWin)) {
        win();
    }
}

void GameMainScene::win() {
    // The stars and the win are stored for the newest level only; replaying an earlier one skips
    // both.
    if (levelNum_ == runData().getMaxLevelNum()) {
        runData().setStarNum(kStarsForNewLevel);
        runData().storeWin();
    }
    HostBridge::closeBanner();
    flags_.isPlaying = false;
    gameManager().setFlag(flag::kGameWin, true);
    UIManager::getInstance()->popUpFormByName("victory2");
    HostBridge::reportMovesLeft(levelNum_, getMovesLeft());
    HostBridge::UM_finishLevel(levelNum_);
    DcUtil::finishLevel(levelNum_);
    score_ = kFullScore;
    showScore();

    after(kFanfareDelay, [] { interruptMusic("victory"); });
    after(kFanfareDelay + kFanfareTime, [this] {
        flags_.isWinPending = true;
        UIManager::getInstance()->popUpFormByName("victory");
    });
}

void GameMainScene::changeMoveCounts() {
    if (!flags_.isBuyItemTurn) {
        // Comes before the check for moves. When a countdown and the moves run out together, the
        // failure is booked as the countdown's, and the second lose() finds isPlaying already
        // cleared.
        timeLimitAction();
    }
    showMoves();
    warnOfFewMoves();
    if (getMovesLeft() == 0) {
        lose(false);
    }
}

void GameMainScene::timeLimitAction() {
    bool anyExpired = false;
    for (const auto& candy : objects_.countDownList) {
        // The compound assignment does not short-circuit, so the other counters still tick after
        // one has run out.
        anyExpired |= !candy->getCounter()->changeTimeEnd();
    }
    if (anyExpired) {
        lose(true);
    }
}

void GameMainScene::lose(bool byCountdown) {
    if (!flags_.isPlaying) {
        return;
    }
    interruptMusic("fail");
    flags_.isPlaying = false;
    gameManager().setFlag(flag::kGameOver, true);
    after(kFailScreenDelay, [this, byCountdown] {
        flags_.isFailShown = true;
        countDownFailed_ = byCountdown;
        failAction();
    });
}

void GameMainScene::failAction() {
    HostBridge::closeBanner();
    if (auto* screen =
            UIManager::screenOf<FormGameFailUI>(UIManager::getInstance()->popUpFormByName("fail"))) {
        // The screen is in this scene, and calls back only while it is on stage.
        screen->refreshMainScene([this] { refreshWinOrFail(); }, flags_.continuedOnce);
    }
}

void GameMainScene::refreshWinOrFail() {
    // Clearing the flag while reading it makes a second call for the same failure do nothing.
    if (!std::exchange(flags_.isFailShown, false)) {
        return;
    }
    flags_.continuedOnce = true;
    flags_.isTouchEnabled = false;
    SoundManager::getInstance()->setMusicResume();
    addFiveMovesAction();
    HostBridge::showBanner();
    // Taps stay off and isPlaying stays false until the five moves have been played in. After a
    // failure by countdown the counters are extended as well.
    after(kFiveMovesTime, [this] {
        flags_.isTouchEnabled = true;
        flags_.isPlaying = true;
        if (std::exchange(countDownFailed_, false)) {
            extendCountdowns();
        }
    });
}

} // namespace varn
