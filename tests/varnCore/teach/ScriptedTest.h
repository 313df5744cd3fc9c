/*
 * Sets up the screens, control actions and scene that the tests in this folder share. The
 * constructor adds the content and sets the design size first, then registers the creators and
 * loads the files, and shows the screen last, when all it draws on is in place.
 */
#pragma once

#include "tests/support/PixelTest.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/ui/TovoActionCreater.h"
#include "varnCore/component/ui/UIManager.h"

namespace varnCore {

/// Shows the screen "main" of this folder's content, with its control actions loaded.
struct ScriptedTest : support::EngineTest {
    ScriptedTest() {
        addAssets(support::testAssets("teach"));
        GlobleConfig::getInstance()->setDesignSize({720, 1280});
        registerUIDefaultCreater();
        screens().initUIDataWithFile("UI/uiform.bin");
        screens().initUIControlDataWithFile("UI/uicontrol.bin");
        TovoActionCreater::init();
        actions().initWithFile("gameaction.bin");
        showMain();
    }

    // May be called again within a test to start over with the form "main".
    static void showMain() {
        screens().initUISystem(&scene());
        screens().runWithFormByName("main");
    }
    // The form "main" must be showing, because its root is used without a check.
    static UIBase* element(const std::string& name) {
        return screens().getFormRootByName("main")->find(name);
    }
    static UIManager& screens() { return *UIManager::getInstance(); }
    static TovoActionDataManager& actions() { return *TovoActionDataManager::getInstance(); }
};

} // namespace varnCore
