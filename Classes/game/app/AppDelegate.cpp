/*
 * Starts the game and follows the application in and out of the background. Launching first fits
 * the design resolution and the layout to the screen, then registers the preload state and enters
 * it, so that scene is made when the resolution is already set. The outcome of entering the state
 * is returned as the outcome of the launch. Going to the background stops the animation and pauses
 * the sounds, and coming back undoes both.
 */
#include "game/app/AppDelegate.h"

#include "engine/Services.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "game/app/GamePreloadScene.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/StartupConfig.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/SoundManager.h"

namespace varn {
namespace {

using namespace engine;
using namespace varnCore;
using ResolutionType = StartupConfig::ResolutonType;

std::string_view layoutOf(ResolutionType type) {
    switch (type) {
    case ResolutionType::TallPhone: return kFullScreenLayout;
    case ResolutionType::Pad: return kPadLayout;
    default: return kAndroidLayout;
    }
}

} // namespace

ContextAttributes AppDelegate::getContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool AppDelegate::onLaunch() {
    view().setTitle("Brimbalu");
    fitToScreen();
    registerState<GamePreloadScene>(GameState::Preload);
    return GameStateManager::getInstance()->setGameState(static_cast<int>(GameState::Preload), true);
}

void AppDelegate::fitToScreen() {
    StartupConfig& startup = *StartupConfig::getInstance();
    // Has to run first, because the scaling policy and the resolution type below are read from
    // this object.
    startup.init();
    view().setDesignResolution(kDesignSize, startup.isHeightFixed() ? ResolutionPolicy::FixedHeight
                                                                    : ResolutionPolicy::FixedWidth);
    GlobleConfig::getInstance()->setDesignSize(kDesignSize);
    gameManager().setGlimboName(layoutOf(startup.getResolutionType()));
    // The size is read back from the view, so this has to follow setDesignResolution.
    gameManager().setReduceScreenSize(view().getDesignSize());
    gameManager().setIsFullScreen(startup.getResolutionType() == ResolutionType::TallPhone);
}

void AppDelegate::onEnterBackground() {
    director().stopAnimation();
    SoundManager::pauseAll();
}

void AppDelegate::onEnterForeground() {
    director().startAnimation();
    SoundManager::resumeAll();
}

} // namespace varn
