/*
 * Shows how the mini-game ended and leads back to the map. The win flag is read once, during
 * construction, so it has to be set before the form is built.
 */
#include "game/screens/FormGameVictory1.h"

#include "engine/skeleton/SkeletonNode.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/Skeletons.h"

namespace varn {

namespace {

constexpr float kPuppyScale = 0.8F;

} // namespace

FormGameVictory1::FormGameVictory1(varnCore::CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    const bool won = gameManager().getFlag(flag::kSmallGameIsWin);
    onTap("bt1", [] { enterState(GameState::Map); });
    setText("tb1", won ? "Congratulation!" : "Fail");
    if (UIBase* holder = find("or4")) {
        // The same result picks both text and mood, so they cannot disagree.
        playLoop(*holder, Skeleton::Character, won ? "kaixin" : "shangxin")->setScale(kPuppyScale);
    }
}

} // namespace varn
