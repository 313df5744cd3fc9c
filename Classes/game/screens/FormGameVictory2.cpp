/*
 * Celebrates a won board while the screen is built: the sound and the left firework start at once,
 * the right one follows after 0.5 seconds and the Victory skeleton after 1.5, all of them hung on
 * the control "or2".
 */
#include "game/screens/FormGameVictory2.h"

#include "game/board/Effects.h"
#include "game/state/GameManager.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr Vec2 kLeftFirework{-400, -200};
constexpr Vec2 kRightFirework{400, -200};
constexpr float kRightFireworkDelay = 0.5F;
constexpr float kLeapDelay = 1.5F;
constexpr int kFireworkZ = 10;
// Above the fireworks, which share its parent.
constexpr int kLeapZ = 20;

} // namespace

FormGameVictory2::FormGameVictory2(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    playEffect("firework");
    UIBase* sky = find("or2");
    // Without "or2" the screen still opens, with its sound alone.
    if (sky == nullptr) {
        return;
    }
    addParticles(*sky, "frieflower_left", kLeftFirework, kFireworkZ);
    GameManager::doDelayFuction(this, kRightFireworkDelay, [sky] {
        addParticles(*sky, "frieflower_right", kRightFirework, kFireworkZ);
    });
    GameManager::doDelayFuction(this, kLeapDelay, [sky] {
        playOnce(*sky, Skeleton::Victory, "tiaoyue3", {0, 0}, kLeapZ);
    });
}

} // namespace varn
