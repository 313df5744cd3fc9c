// The timed steps from a released tap to the end of its turn.
//
// The tap holds the turn open until its own steps are through. So do a collection, a rolling hedgehog and a
// black hole while they play, and whichever finishes last ends the turn.

#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

namespace varn {

namespace {

// From a group's blast to its fall, and from the fall's end to the obstacles' turn.
constexpr float kGroupDelay = 0.2F;
constexpr float kBoomGroupDelay = 0.3F;
constexpr float kGroupJarDelay = 0.8F;
constexpr float kBrokenBarrierDelay = 0.2F;
constexpr float kRestAfterFall = 0.2F;

constexpr float kBoosterJarDelay = 0.9F;
constexpr float kBoosterRestShare = 0.25F;

/// Lets the pieces fall into the place of what was collected before the next tap.
constexpr float kRestAfterCollection = 0.5F;

} // namespace

void GameMainScene::touchEndDecline() {
    if (flags_.isPropTapped) {
        runPropTurn();
    } else if (flags_.isCandyBlasted) {
        runGroupTurn();
    } else if (!flags_.isBuyItemTurn) {
        flags_.isTouchEnabled = true;
    } else if (flags_.isWeederSweep) {
        runSweepTurn();
    } else if (std::exchange(flags_.isShuffleItem, false)) {
        runShuffleTurn();
    } else {
        runBoosterTurn();
    }

    if (objects_.tappedGroup.size() == 1) {
        objects_.tappedGroup.front()->jiggleMode(ContainerObject::Jiggle::QuickShake);
        playEffect("Click");
    }
    releasePressedGroup();
}

void GameMainScene::runPropTurn() {
    holdTurn();
    if (std::exchange(flags_.isWindPairTurn, false)) {
        return; // finishBatches() carries on.
    }
    after(takePairDelay(), [this, tapDelay = effectDelay_] {
        const float wait = runChainWaves() ? std::max(chainEffectDelay_, tapDelay) : effectDelay_;
        after(wait + getJarDelay(), [this] {
            moveTarget();
            settleBoard();
            chainEffectDelay_ = 0;
            after(fallDelay_, [this] { runObstacleStep(); });
        });
    });
}

/// How long the chain waves wait for the tapped pair to strike; 0 for a single piece.
float GameMainScene::takePairDelay() {
    const std::pair<bool&, float> delays[] = {{flags_.isWindWindTurn, 2.9F},
                                              {flags_.isBallBallTurn, 1.3F},
                                              {flags_.isBallLineTurn, 1.8F},
                                              {flags_.isLineLineTurn, 0.7F}};
    for (const auto& [isThisPair, delay] : delays) {
        if (std::exchange(isThisPair, false)) {
            return delay;
        }
    }
    return 0;
}

void GameMainScene::runGroupTurn() {
    holdTurn();
    moveTarget();
    float wait = std::exchange(flags_.isBoomGroupBlasted, false) ? kBoomGroupDelay : kGroupDelay;
    wait += flags_.isJarBroken ? kGroupJarDelay : 0;
    wait += flags_.isMoveBarrierBroken ? kBrokenBarrierDelay : 0;
    after(wait, [this] {
        cleanControl();
        after(fallDelay_ + kRestAfterFall, [this] {
            judgeAndStoreBoomCandy();
            refreshNowObject();
            runObstacleStep();
        });
    });
}

void GameMainScene::runSweepTurn() {
    holdTurn();
    after(kSweepTime, [this] {
        flags_.isWeederSweep = false;
        objects_.weederQueue.clear();
        after(chainEffectDelay_ + getJarDelay(), [this] {
            chainEffectDelay_ = 0;
            cleanControl();
            after(fallDelay_, [this] { finishBooster(); });
        });
    });
}

// A shuffle removes nothing, so nothing falls and nothing is counted.
void GameMainScene::runShuffleTurn() {
    after(effectDelay_, [this] {
        forgetShellHits();
        flags_.isBuyItemTurn = false;
        offerMove();
    });
}

void GameMainScene::runBoosterTurn() {
    holdTurn();
    after(effectDelay_, [this] {
        flags_.isJarBroken = false;
        runChainWaves();
        after(chainEffectDelay_ + (flags_.isJarBroken ? kBoosterJarDelay : 0), [this] {
            settleBoard();
            chainEffectDelay_ = 0;
            after(kBoosterRestShare * effectDelay_ + fallDelay_, [this] { finishBooster(); });
        });
    });
}

void GameMainScene::runObstacleStep() {
    barrierActionControl();
    barrierTouchedControl();
    finishTurnStep();
}

// The obstacles do not act after a booster.
void GameMainScene::finishBooster() {
    barrierActionControl();
    forgetShellHits();
    finishTurnStep();
}

void GameMainScene::forgetShellHits() {
    for (const auto& barrier : objects_.moveBarrierList) {
        barrier->wasHitThisTurn = false;
    }
}

void GameMainScene::finishTurnStep() {
    releaseTurn();
    flags_.isHedgehogMoved = false;
    flags_.iceBrokenThisTurn = false;
    flags_.isJarBroken = false;
    flags_.isMoveBarrierBroken = false;
    fallDelay_ = 0;
}

void GameMainScene::releaseTurn() {
    if (--turnHolds_ == 0) {
        endTurn();
    }
}

void GameMainScene::endTurn() {
    settleBoard();
    moveTarget();
    judgeSuccess();
    changeMoveCounts();
    blinkManyProp();
    flags_.isBuyItemTurn = false;
    offerMove(std::exchange(flags_.isCollectTurnEnded, false) ? kRestAfterCollection : 0);
}

} // namespace varn
