/*
 * Base for tests that run real screens. Its constructor loads the compiled test content into the
 * shared managers and connects the UI to the scene, so a test can go straight to `show`. Elements
 * are then found by name in the running form, touched at their centre on screen, and made to
 * report through `note` into `heard`. `useDisplay` restarts on another display and has to come
 * before `show`, since it sets up the UI again.
 */
#pragma once

#include "engine/scene/View.h"
#include "tests/support/PixelTest.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/ui/TovoActionCreater.h"
#include "varnCore/component/ui/UIManager.h"

namespace varnCore {

/// Runs the screens that are compiled from content/ beside this file: `show("buttons"); tapOn("plain");`
class ScreenTest : public support::PixelTest {
protected:
    static constexpr engine::Size kDesignSize{720, 1280};

    ScreenTest() {
        // Comes before the loads below, which name files inside these assets.
        addAssets(support::testAssets("ui"));
        GlobleConfig::getInstance()->setDesignSize(kDesignSize);
        SceneCommonDataManager::getInstance()->initWithFile("Scene/scene.config");
        EditorDataManager::getInstance()->initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
        TovoActionCreater::init();
        TovoActionDataManager::getInstance()->initWithFile("gameaction.bin");
        ExtendParticleDataManager::getInstance()->initWithFile("ParticleEx/particle.bin");
        registerUIDefaultCreater();
        ui().initUIDataWithFile("UI/uiform.bin");
        ui().initUIControlDataWithFile("UI/uicontrol.bin");
        // Last, when the creators are registered and the data of forms and controls is loaded.
        ui().initUISystem(&scene());
    }

    static UIManager& ui() { return *UIManager::getInstance(); }

    /// Starts again on a display of that many pixels, which shows the whole design area.
    void useDisplay(engine::Size pixels) {
        restart(pixels);
        // A display at least as tall in shape as the design keeps the width of 720 and gains
        // height; a wider one keeps 1280 and gains width. So 768 by 1024 shows 960 by 1280 units,
        // and nothing of the design area is cut off.
        const bool isTall = pixels.height / pixels.width >= kDesignSize.height / kDesignSize.width;
        engine::view().setDesignResolution(kDesignSize, isTall ? engine::ResolutionPolicy::FixedWidth
                                                               : engine::ResolutionPolicy::FixedHeight);
        // The restart calls for connecting the UI to the scene again.
        ui().initUISystem(&scene());
    }

    static UIBase& show(const std::string& form) {
        // The form may still be arriving when this returns. Tests that need final positions or
        // accepted touches step some frames first.
        ui().runWithFormByName(form);
        return *ui().getRunningForm();
    }

    /// An element of the running form.
    template <class T = UIBase>
    static T& get(const std::string& name) {
        // Null when the name is unknown or the element has another type. There is nothing to
        // return a reference to, so the failure is noted and the whole test program stops.
        T* element = ui().getRunningForm()->find<T>(name);
        if (element == nullptr) {
            ADD_FAILURE() << "no element of that type is named " << name;
            std::abort();
        }
        return *element;
    }

    // Measured at the moment of the call, with any movement or scrolling so far. Keep the result
    // if the original place is needed later.
    static engine::Vec2 centreOf(const UIBase& element) { return element.getRectOnScreen().centre(); }
    static engine::Vec2 centreOf(const std::string& name) { return centreOf(get(name)); }
    void tapOn(const std::string& name) { tap(centreOf(name)); }

    /// From now on `heard` gets a letter for each callback: Began, Ended, Cancelled.
    void listenTo(UIBase& element) {
        element.setTouchEnterCallback(note('B'));
        element.setTouchEndCallback(note('E'));
        element.setTouchCancelCallback(note('C'));
    }
    ElementCallback note(char letter) {
        // Holds the fixture itself, so the callback must not run after the test is over. Several
        // elements may add to the same string, which then shows the order among them.
        return [this, letter](UIBase*) { heard += letter; };
    }
    // Empties `heard` as it returns it, so the next check sees only new letters.
    std::string takeHeard() { return std::exchange(heard, {}); }

    std::string heard;
};

} // namespace varnCore
