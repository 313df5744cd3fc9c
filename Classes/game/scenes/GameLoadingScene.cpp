/*
 * Shows one of three pictures at random, counts its frames and then changes the game state once.
 */
#include "game/scenes/GameLoadingScene.h"

#include "engine/scene/Sprite.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "varnCore/component/core/Tools.h"

namespace varn {

namespace {

constexpr int kPictureCount = 3;
constexpr int kFramesShown = 80;

} // namespace

bool GameLoadingScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    const int number = varnCore::Tools::randomBelow(kPictureCount) + 1;
    auto* picture = engine::create<engine::Sprite>("src/loadinghuayuan" + std::to_string(number) + ".png");
    picture->setPosition(gameManager().getVisibleDesignSize().centre());
    addChild(picture);
    scheduleUpdate();
    return true;
}

void GameLoadingScene::update(float /*dt*/) {
    // The count is compared before it is raised, so the 81st update makes the change; later ones
    // would find a larger number and do nothing.
    if (frameCount_++ == kFramesShown) {
        enterState(gameManager().getFlag(flag::kIsMapOrStage) ? GameState::Map : GameState::Level);
    }
}

} // namespace varn
