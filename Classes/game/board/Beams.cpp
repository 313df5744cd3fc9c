// The lightning that a flower, a flower pair and the spinning top send to every candy of a colour.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"

#include <cmath>
#include <numbers>

namespace varn {

using namespace engine;

namespace {

constexpr float kBeamInterval = 0.1F;
constexpr float kAfterglow = 0.8F;
constexpr float kBeamLength = 620;
constexpr int kBeamZ = 300;

/// Unturned, a beam points to the left.
float beamRotation(Vec2 way) {
    // Handles the level directions without atan2: a beam to the left, or to its own cell, stays
    // unturned, and one to the right turns by 180.
    if (way.y == 0) {
        return way.x <= 0 ? 0 : 180;
    }
    // Straight up gives 180 - 90 = 90 and straight down 180 + 90 = 270, so the angle counts
    // clockwise from the left.
    return 180 - std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
}

} // namespace

PieceList<CandyObject> GameMainScene::getUnwebbedCandies(int colour) const {
    return piecesWhere(objects_.candyList, [&](const CandyObject& candy) {
        return (colour == kNoColour || candy.getCandyColorID() == colour) && !isWebbed(candy);
    });
}

// The candies count as gone at once, but stay in sight until the last beam has had its time.
void GameMainScene::strikeColour(Cell source, int colour, int sparkZ, std::function<void()> finish) {
    startThunder();
    int count = 0;
    for (const auto& candy : getUnwebbedCandies(colour)) {
        takeCandy(*candy);
        // The beams start one after another: the first at once, the second after 0.1, the third
        // after 0.2.
        after(kBeamInterval * static_cast<float>(count++), [this, source, sparkZ, candy] {
            addBeam(source, candy->getCoord(), sparkZ)->setAnchorPoint({1, 0});
            beamCandyList_.push_back(candy);
            candy->setScale(0.9F);
            candy->runAction(
                act::repeatForever(act::sequence(act::scaleTo(0.2F, 0.8F), act::scaleBy(0.2F, 0.9F))));
        });
    }
    progressControl(count - 1, Removal::Colour);

    // With five candies the last beam starts at 0.4 and the end comes at 0.8 + 0.5 = 1.3, so that
    // beam is seen for 0.9.
    effectDelay_ = kAfterglow + kBeamInterval * static_cast<float>(count);
    after(effectDelay_, [this, finish = std::move(finish)] {
        stopThunder();
        // Only now do the nodes leave the board. The exchange empties the member before the loop,
        // so the next strike starts with an empty list.
        for (const auto& candy : std::exchange(beamCandyList_, {})) {
            createDeleSpine(candy->getCoord(), candy->getObjectType());
            candy->removeFromParent();
        }
        removeBeams();
        finish();
    });
}

Node* GameMainScene::addBeam(Cell from, Cell to, int sparkZ) {
    const Vec2 start = cellCentre(from);
    const Vec2 end = cellCentre(to);
    SkeletonNode* beam = playAndHold(*boardNode_, Skeleton::Beam, "guangshu", start, kBeamZ);
    // The scale stretches the beam to span both cells: a distance of 310 gives 0.5.
    beam->setScale(distanceBetween(start, end) / kBeamLength);
    beam->setRotation(beamRotation(end - start));
    // The spark appears once the beam has reached its target. Both go into beamAniList_, so that
    // removeBeams finds them.
    whenDone(*beam, [this, beam, end, sparkZ] {
        beam->setAnimation(0, "guangshu_", true);
        SkeletonNode* spark = playLoop(*boardNode_, Skeleton::Beam, "dian", end, sparkZ);
        spark->setScale(0.5F);
        beamAniList_.emplace_back(spark);
    });
    beamAniList_.emplace_back(beam);
    return beam;
}

void GameMainScene::removeBeams() {
    for (const auto& animation : std::exchange(beamAniList_, {})) {
        animation->removeFromParent();
    }
}

void GameMainScene::startThunder() {
    thunderSounds_.push_back(loopEffect("thunder"));
}

// Stops the sound started last. It needs an earlier startThunder without its stop, since back and
// pop_back on an empty list are undefined.
void GameMainScene::stopThunder() {
    stopEffect(thunderSounds_.back());
    thunderSounds_.pop_back();
}

} // namespace varn
