/*
 * Builds the effects that are hung on a node: particle groups, frame animations, skeleton
 * animations, and curve and scale motions. Both adding functions end in one helper that puts an
 * empty node in place of a missing effect, so a caller can use the result without a null check.
 * playLast() starts an animation and leaves the skeleton's removal to whenDone(), which waits for
 * a scheduler pass. The action builders only return an action; nothing moves until a node runs it.
 */
#include "game/board/Effects.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/state/GameManager.h"
#include "game/state/ObjectCode.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleGroup.h"
#include "varnCore/component/ui/UIManager.h"

#include <cmath>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

Node* addOrStandIn(Node& parent, Node* node, Vec2 position, int z, float scale) {
    Node* added = node != nullptr ? node : create<Node>();
    added->setPosition(position);
    added->setScale(scale);
    parent.addChild(added, z);
    return added;
}

} // namespace

Node* addParticles(Node& parent, const std::string& name, Vec2 position, int z, float scale) {
    Node* group = ExtendParticleDataManager::getInstance()->createParticleGroupByName(name);
    return addOrStandIn(parent, group, position, z, scale);
}

Node* addAnimation(Node& parent, const std::string& name, int action, Vec2 position, int z, float scale) {
    return addOrStandIn(parent, AniPlayer::create(name, action), position, z, scale);
}

void playThen(SkeletonNode& skeleton, std::string_view first, std::string_view next, bool loopNext) {
    // Both calls use track 0, so the second animation queues behind the first instead of playing
    // over it.
    skeleton.setAnimation(0, first, false);
    skeleton.addAnimation(0, next, loopNext);
}

void whenDone(SkeletonNode& skeleton, std::function<void()> done) {
    skeleton.setCompleteListener([node = &skeleton, done = std::move(done)](auto&&...) mutable {
        // The first completion empties `done`, so a later one, such as the next round of a loop,
        // stops here.
        if (!done) {
            return;
        }
        // `done` may remove the skeleton, as in playLast(), which must not happen while the
        // skeleton is still inside its own callback.
        scheduler().postFor(node, [node, call = std::exchange(done, nullptr)] {
            if (node->isRunning()) {
                call();
            }
        });
    });
}

void playLast(SkeletonNode& skeleton, std::string_view animation) {
    skeleton.setAnimation(0, animation, false);
    whenDone(skeleton, [node = &skeleton] { node->removeFromParent(); });
}

void leaveBoosterMode() {
    if (Node* glow = gameManager().getParticle()) {
        glow->removeFromParent();
    }
    gameManager().clearControl();
    UIManager::getInstance()->removePopUpFormByName("UseItem");
}

// Cuts the last character off the rest animation's name, so that a caller can append another
// digit. An empty name stays empty: size() - 1 wraps to the largest value, and substr() stops at
// the end.
std::string flowerAnimation(int colour) {
    const std::string_view atRest = restAnimationOf(codes::kFlower + colour);
    return std::string(atRest.substr(0, atRest.size() - 1));
}

// With both control points on `bend`, the path is drawn towards it but does not reach it. From 0
// to 0 with a bend at 100, the piece is at 75 half way.
ActionPtr arcTo(float duration, Vec2 bend, Vec2 end) {
    return act::bezierTo(duration, bend, bend, end);
}

ActionPtr throb(float duration, float first, float second) {
    return act::sequence(act::scaleTo(duration, first), act::scaleTo(duration, second));
}

ActionPtr springThrob(float duration, float first, float second) {
    return act::sequence(act::ease(easing::backIn, act::scaleTo(duration, first)),
                         act::ease(easing::backOut, act::scaleTo(duration, second)));
}

float distanceBetween(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Vec2 designCentre() {
    return GlobleConfig::getInstance()->designCenter;
}

} // namespace varn
