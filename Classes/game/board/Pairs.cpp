// What special pieces do when they are tapped together.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameManager.h"

namespace varn {

using namespace engine;

namespace {

/// The pieces take this long to fly into the tapped one.
constexpr float kGatherTime = 0.3F;
constexpr float kGroupKeptTime = 0.5F;
constexpr int kGatheringZ = 100;

// How long each pair winds up, and how long its effect lasts after the chain waves have started.
constexpr float kFlowersWindUp = 2.8F;
constexpr float kFlowersEffect = 0.4F;
constexpr float kBallsWindUp = 1.2F;
constexpr float kBallsEffect = 0.2F;
constexpr float kBallLineWindUp = 1.2F;
constexpr float kLinesWindUp = 0.3F;
constexpr float kLinesEffect = 0.5F;

constexpr int kBallsReach = 3;

// A flower with a ball or a line piece. The last two count from the end of the conversions.
constexpr float kConvertInterval = 0.15F;
constexpr float kCloseDelay = 0.8F;
constexpr float kFireDelay = 1.4F;
constexpr int kAddedPropZ = 15;
constexpr std::size_t kBatchSize = 5;

constexpr int kFlowerChargeZ = 200;
constexpr int kChargeZ = 400;
constexpr int kSparkleZ = 450;

} // namespace

// The first pair that matches decides, and the other pieces are simply used up: two flowers and a
// ball act as two flowers. The flag set in each branch tells runPropTurn() how to time the turn.
// The last branch is for groups with neither flower nor ball.
void GameMainScene::combine(const PropObject& tapped) {
    const std::size_t flowers = piecesOfKind(objects_.propTapGroup, ObjectKind::Flower).size();
    const std::size_t balls = piecesOfKind(objects_.propTapGroup, ObjectKind::Ball).size();
    if (flowers >= 2) {
        flags_.isWindWindTurn = true;
        doubleWindBoomAction(tapped);
    } else if (flowers == 1 && balls >= 1) {
        flags_.isWindPairTurn = true;
        windAndBallBoomAction(tapped);
    } else if (flowers == 1) {
        flags_.isWindPairTurn = true;
        windAndColBoomAction(tapped);
    } else if (balls >= 2) {
        flags_.isBallBallTurn = true;
        doubleBallBoomAction(tapped);
    } else if (balls == 1) {
        flags_.isBallLineTurn = true;
        ballAndColBoomAction(tapped);
    } else {
        flags_.isLineLineTurn = true;
        colAndRowBoomAction(tapped);
    }
    cheer(Mood::Thrilled);
    clearTempDeleteProp(tapped);
}

// Unlists the pieces at once, before any pair strikes, so the blast does not find them on the
// board and fire them again. Their cells are noted as empty straight away, while the nodes still
// fly to the centre.
void GameMainScene::clearTempDeleteProp(const PropObject& tapped) {
    const Vec2 centre = cellCentre(tapped.getCoord());
    for (const auto& piece : objects_.propTapGroup) {
        unlist(objects_.propList, piece.get());
        spendProp(*piece);
        piece->setLocalZOrder(kGatheringZ);
        piece->runMotion(
            act::sequence(act::spawn(act::scaleTo(kGatherTime, 1.1F), act::moveTo(kGatherTime, centre)),
                          act::removeSelf()));
    }
    after(kGroupKeptTime, [this] { objects_.propTapGroup.clear(); });
}

void GameMainScene::doubleWindBoomAction(const PropObject& tapped) {
    showOverlay(false);
    createSpine(tapped.getCoord(), Effect::FlowerPair);
    playEffect("wind");
    // Set now and not in the timer below, because runPropTurn() copies the value as soon as the
    // tap has been handled.
    effectDelay_ = kFlowersEffect;
    after(kFlowersWindUp, [this] {
        hideOverlay(false);
        clearArea(Area::board(), CandySweep::Burst);
    });
}

void GameMainScene::doubleBallBoomAction(const PropObject& tapped) {
    const Cell centre = tapped.getCoord();
    playEffect("hecheng1");
    createSpine(centre, Effect::BallPair);
    effectDelay_ = kBallsEffect;
    after(kBallsWindUp, [this, centre] {
        playEffect("bomb2");
        GameManager::shakeScreen(this);
        // Reach 3 covers a square of 7 by 7 cells, less what lies off the board. The count is
        // passed less one: 12 candies give 11, none gives -1.
        progressControl(blastAround(centre, kBallsReach) - 1, Removal::LargeBlast);
    });
}

void GameMainScene::ballAndColBoomAction(const PropObject& tapped) {
    const Cell centre = tapped.getCoord();
    playEffect("hecheng2");
    effectDelay_ = kLinesEffect;
    after(kGatherTime, [this, centre] {
        showOverlay(true);
        const Vec2 position = cellCentre(centre);
        const Ref<Node> merger = playAndHold(*boardNode_, Skeleton::Merge, "hecheng", position, kEffectZ);
        const Ref<Node> charge = addParticles(*boardNode_, "xuli", position, kChargeZ);
        const Ref<Node> sparkle = addParticles(*boardNode_, "createProp", position, kSparkleZ, 0.2F);
        sparkle->runAction(
            act::sequence(act::scaleTo(0.2F, 1.2F), act::delay(0.8F), act::scaleTo(0.2F, 0.2F)));

        after(kBallLineWindUp, [this, centre, merger, charge, sparkle] {
            hideOverlay(true);
            for (const auto& effect : {merger, charge, sparkle}) {
                effect->removeFromParent();
            }
            GameManager::shakeScreen(this);
            clearCross(centre, 1);
        });
    });
}

void GameMainScene::colAndRowBoomAction(const PropObject& tapped) {
    const Cell centre = tapped.getCoord();
    playEffect("hecheng1");
    effectDelay_ = kLinesEffect;
    after(kGatherTime, [this, centre] {
        const Ref<Node> merger =
            playAndHold(*boardNode_, Skeleton::Merge, "hecheng2", cellCentre(centre), kEffectZ);
        after(kLinesWindUp, [this, centre, merger] {
            merger->removeFromParent();
            clearCross(centre, 0);
        });
    });
}

// Reach 0 clears one row and one column, reach 1 three of each. Where they cross, clearArea() goes
// over the same cell twice, so its layers and barriers are dealt with in both passes.
void GameMainScene::clearCross(Cell centre, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        colAction(centre + Cell{0, dy});
    }
    for (int dx = -reach; dx <= reach; ++dx) {
        rowAction(centre + Cell{dx, 0});
    }
}

// A flower with a ball or a line piece turns its colour into more of the same.

void GameMainScene::windAndBallBoomAction(const PropObject& tapped) {
    startFlowerPair(tapped.getCoord(), ObjectKind::Ball);
}

void GameMainScene::windAndColBoomAction(const PropObject& tapped) {
    startFlowerPair(tapped.getCoord(), ObjectKind::Line);
}

void GameMainScene::startFlowerPair(Cell centre, ObjectKind partner) {
    // combine() has made sure that there is one flower, so front() is valid. The colour is kept as
    // a plain number, and the timers below need neither the tapped piece nor the group.
    const int colour =
        colourOf(piecesOfKind(objects_.propTapGroup, ObjectKind::Flower).front()->getObjectType());
    playEffect("hecheng1");
    after(kGatherTime, [this, centre, colour, partner] {
        showOverlay(true);
        startThunder();
        const std::string name = flowerAnimation(colour);
        const Ref<SkeletonNode> flower =
            playLoop(*boardNode_, Skeleton::Effects, name + "1", cellCentre(centre), kEffectZ);
        flower->runAction(act::scaleTo(0.5F, 2));
        const Ref<Node> charge = addParticles(*boardNode_, "xuli", cellCentre(centre), kFlowerChargeZ);

        // With 10 candies the conversion takes 1.5 seconds, the effects close at 2.3 and the
        // firing starts at 2.9, counted from here.
        const float convertTime = convertCandies(centre, colour, partner);
        after(convertTime + kCloseDelay, [this, flower, name, charge] {
            removeBeams();
            hideOverlay(true);
            stopThunder();
            playLast(*flower, name + "2");
            playEffect("hechenghuan");
            charge->runAction(act::sequence(act::scaleTo(0.2F, 0.2F), act::removeSelf()));
        });
        effectDelay_ = convertTime + kFireDelay;
        // From here updateBatches() drives the turn, since runPropTurn() returned early for this
        // pair and left its hold open.
        after(effectDelay_, [this] { flags_.isFiringAddedProps = true; });
    });
}

/// Gives how long it takes.
float GameMainScene::convertCandies(Cell centre, int colour, ObjectKind partner) {
    int count = 0;
    for (const auto& candy : getUnwebbedCandies(colour)) {
        unlistCandy(*candy);
        after(kConvertInterval * static_cast<float>(count++), [this, centre, candy, partner] {
            addBeam(centre, candy->getCoord(), kEffectZ);
            convertCandy(*candy, partner);
        });
    }
    progressControl(count - 1, Removal::LineOrBall);
    // One interval past the last conversion: 4 candies start at 0, 0.15, 0.3 and 0.45, and the
    // result is 0.6. Without candies it is 0.
    return kConvertInterval * static_cast<float>(count);
}

void GameMainScene::convertCandy(CandyObject& candy, ObjectKind partner) {
    collect(candy);
    candy.removeFromParent();

    const bool isLine = partner == ObjectKind::Line;
    // Adding 0 or 1 picks the direction of the line, which needs the two line codes to be
    // neighbours with the row first.
    PropObject* piece =
        addProp(isLine ? codes::kRowLine + varnCore::Tools::randomBelow(2) : codes::kBall, candy.getCoord());
    // The candy was collected above. spendProp() collects only pieces tagged kCollectTag, so with
    // this tag the new piece is not counted again when it fires.
    piece->setTag(PropObject::kAddedTag);
    piece->setLocalZOrder(kAddedPropZ);
    if (isLine) {
        piece->runAction(act::repeatForever(throb(0.25F, 0.9F, 1.1F)));
    }
    objects_.addedPropList.emplace_back(piece);
}

// The added pieces fire in batches, each once the fall after the last is over.

void GameMainScene::updateBatches(float dt) {
    if (!flags_.isFiringAddedProps || flags_.isChainWave) {
        return;
    }
    if (batchTimer_ >= fallDelay_) {
        batchTimer_ = 0;
        fallDelay_ = 0;
        flags_.isJarBroken = false;
        // Looked at only after the wait, so the fall behind the last batch is over before the turn
        // ends.
        if (objects_.addedPropList.empty()) {
            finishBatches();
            return;
        }
        fireBatch();
    }
    batchTimer_ += dt;
}

void GameMainScene::fireBatch() {
    const auto& added = objects_.addedPropList;
    // Goes backwards because fire() takes pieces out of this same list through
    // windAddBoomDelete(). A chain may take others too, hence the second test: with 7 listed, the
    // first shot uses index 4, and should only 2 remain after it, left = 4 ends the loop. The next
    // batch takes those.
    for (std::size_t left = std::min(added.size(), kBatchSize); left > 0 && left <= added.size(); --left) {
        fire(*added[left - 1]);
        flags_.isChainWave = true;
        chainBoomControl();
    }
    objects_.chainCellList.clear();

    after(chainEffectDelay_ + getJarDelay(), [this] {
        chainEffectDelay_ = 0;
        barrierActionControl();
        if (!flags_.isCollected) {
            moveTarget();
        }
        settleBoard();
        flags_.isChainWave = false;
    });
}

// Takes the place of the last steps of runPropTurn(). finishTurnStep() releases the hold taken
// there, which ends the turn if no other hold is open.
void GameMainScene::finishBatches() {
    flags_.isFiringAddedProps = false;
    effectDelay_ = 0;
    barrierActionControl();
    finishTurnStep();
}

} // namespace varn
