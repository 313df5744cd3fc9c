/*
 * Puts up the map screen, starts its music and passes a released Back key on to the host.
 */
#include "game/scenes/GameMapScene.h"

#include "engine/input/Listener.h"
#include "game/host/HostBridge.h"
#include "game/screens/ScreenTools.h"
#include "game/state/Sounds.h"
#include "varnCore/component/core/SoundManager.h"

namespace varn {

using namespace engine;
using namespace varnCore;

bool GameMapScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    runScreen(*this, "map");
    addListener<KeyListener>()->onReleased = [](Key key) {
        if (key == Key::Back) {
            HostBridge::onQuit();
        }
    };
    // This is set on the shared sound manager, so it outlasts the scene unless other code turns it
    // off.
    SoundManager::getInstance()->perFrameCapOn = true;
    playMusic(Music::Map);
    return true;
}

} // namespace varn
