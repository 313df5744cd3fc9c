/*
 * Brings the game up over the frames of the first scene. The init method loads the screen tables,
 * opens the start screen, reads the list of pictures and asks for updates. From then on the frame
 * counter decides what an update does: a frame listed in kStages runs that stage, and another one
 * after frame 0 preloads a single picture. The stages register further scenes and fill the shared
 * data managers, and the last one enters the map without looking whether pictures are left.
 */
#include "game/app/GamePreloadScene.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/TextureCache.h"
#include "game/board/GameMainScene.h"
#include "game/host/HostBridge.h"
#include "game/scenes/ActivityLevelScene.h"
#include "game/scenes/GameLoadingScene.h"
#include "game/scenes/GameMapScene.h"
#include "game/scenes/GameMenuScene.h"
#include "game/scenes/GamePowerScene.h"
#include "game/screens/RunTimeConfigManager.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/GameState.h"
#include "game/state/RunDataManager.h"
#include "game/state/Skeletons.h"
#include "game/state/Tutorials.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/editorData/AIDataManager.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/ParticleDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/TovoActionCreater.h"
#include "varnCore/component/ui/UIManager.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace varn {
namespace {

using namespace varnCore;

// Runs inside init, ahead of runScreen, unlike the tables that wait for their stage in kStages.
void loadScreens() {
    UIManager& screens = *UIManager::getInstance();
    screens.setNotchQuery(HostBridge::hasNotch);
    registerUIDefaultCreater();
    screens.initUIDataWithFile("UI/uiform.bin");
    screens.initUIControlDataWithFile("UI/uicontrol.bin");
    RunTimeConfigManager::registerUI();
}

void registerScenes() {
    registerState<GameMainScene>(GameState::Level);
    registerState<GameMapScene>(GameState::Map);
    registerState<GameLoadingScene>(GameState::Loading);
    registerState<GamePowerScene>(GameState::PowerRefill);
    registerState<ActivityLevelScene>(GameState::MiniGame);
    registerState<GameMenuScene>(GameState::MiniGameEntry);
}

void loadEditorTables() {
    EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin");
    EditorDataManager::getInstance()->initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
    AIDataManager::getInstance()->initWithFile("AIData.bin");
    ParticleDataManager::getInstance()->initWithFile("Scene/flyer.bin");
}

void loadSceneTables() {
    SoundManager::getInstance()->initWithFile("Scene/music.bin");
    TeachDataManager::getInstance()->initWithFile("teachData.bin");
    SceneCommonDataManager::getInstance()->initWithFile("Scene/scene.config");
}

void loadControlActions() {
    TovoActionCreater::init();
    TovoActionDataManager::getInstance()->initWithFile("gameaction.bin");
}

void loadGame() {
    ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin");
    runData().init();
    gameManager().init();
    GamePreloadScene::registerTeachForMe();
}

// It is so large that reading it would hold up the first introduction.
void loadIntroductions() {
    makeSkeleton(Skeleton::Introductions);
}

void enterMap() {
    enterState(GameState::Map);
}

struct Stage {
    int frame;
    void (*work)();
};

// The search in update stops at the first match, so a second stage with the same frame number
// would not run. registerScenes has to stay ahead of enterMap, which enters a state registered
// there. Frames 1 to 119 hold seven stages, which leaves 112 frames for pictures before the map is
// entered.
constexpr Stage kStages[] = {
    {5, registerScenes},
    {10, loadEditorTables},
    {20, loadSceneTables},
    {30, loadControlActions},
    {35, registerUIDefaultTeachType},
    {50, loadGame},
    {80, loadIntroductions},
    {120, enterMap},
};

std::deque<std::string> listPictures() {
    constexpr const char* kListFile = "data/preload.txt";
    // A file that can't be read and an empty one are treated alike: both are reported and give an
    // empty list, and the scene still starts, only without preloading.
    const std::string text = engine::files().readText(kListFile).value_or("");
    if (text.empty()) {
        engine::reportMissing("list of pictures", kListFile);
    }
    std::deque<std::string> names;
    std::istringstream list(text);
    for (std::string line; std::getline(list, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            names.push_back(line);
        }
    }
    return names;
}

} // namespace

bool GamePreloadScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    loadScreens();
    runScreen(*this, "start");
    pictures_ = listPictures();
    scheduleUpdate();
    std::srand(engine::wallClock().getSeed());
    return true;
}

void GamePreloadScene::registerTeachForMe() {
    TeachSourceTypeCallBackData kind = makeTapElementKind();
    // Copied out first, because the order in which arguments are evaluated is unspecified and kind
    // is moved from in the call below.
    const int type = kind.type;
    TeachManager::getInstance()->registerTeachSourceTypeCallBack(type, std::move(kind));
}

void GamePreloadScene::update(float /*dt*/) {
    // A frame does either a stage or one picture, so a picture is never added to the cost of a
    // stage. Frame 0 matches no stage and does neither.
    const auto* stage = std::ranges::find(kStages, frameCount_, &Stage::frame);
    if (stage != std::end(kStages)) {
        stage->work();
    } else if (frameCount_ > 0) {
        preloadPicture();
    }
    ++frameCount_;
}

void GamePreloadScene::preloadPicture() {
    if (!pictures_.empty()) {
        engine::textures().preload(pictures_.front());
        pictures_.pop_front();
    }
}

} // namespace varn
