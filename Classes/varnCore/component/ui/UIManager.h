#pragma once

#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/ui/UICustomBase.h"
#include "varnCore/component/ui/data/ScreenData.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace varnCore {

/// Builds screens ("forms") by name and shows them. A scene's init() starts with
///
///     UIManager::getInstance()->initUISystem(this);
///     UIManager::getInstance()->runWithFormByName("map");
///
/// and dialogs come and go over that with popUpFormByName() and removePopUpFormByName().
/// The scene owns every node; the manager only watches them, so what it hands out is never stale.
class UIManager : public SingletonT<UIManager>, public ScreenData {
public:
    using MainFormLayerIndex = int;
    using ControlCreator = std::function<UIBase*(const std::string& formName, const std::string& elementName,
                                                 const UISourceControlData& control)>;
    using CustomCreator = std::function<void(CustomControlCreateFuncParameters&&)>;

    static constexpr MainFormLayerIndex kEveryLayer = -1;
    static constexpr const char* kPauseScrollEvent = "_UIListViewPauseScrollEvent_";
    static constexpr const char* kResumeScrollEvent = "_UIListViewResumeScrollEvent_";

    // The scene's layers

    void initUISystem(engine::Node* scene);

    /// Forgets the layers, the forms and the popups, without touching their nodes.
    void forgetScene();

    /// Above every form and popup. Null before initUISystem().
    engine::Node* getTopLayer() const { return topLayer_; }
    engine::Node* getMainFormLayer() const { return mainFormLayer_; }

    // Creators

    void registerUIControlCreateFunc(int sourceControlType, ControlCreator creator);
    void registUICustomControlCreateFunc(const std::string& formName, const std::string& elementName,
                                         CustomCreator creator);

    /// Has a class derived from UICustomBase build the whole form of that name.
    template <class Screen>
    void registerScreen(const std::string& name) {
        registUICustomControlCreateFunc(name, name, [](auto&& parameters) {
            Screen::create(std::forward<decltype(parameters)>(parameters));
        });
    }

    // Building

    /// Null when the screen data lacks the form, or when a form asks for itself while it is being built.
    UIBase* createFormByName(const std::string& name, bool runEnter);
    void createElementByBlockTreeData(const BlockTreeData& tree, UIBase* father,
                                      const FormControls& controls);

    /// A type without a creator gives a plain element.
    UIBase* createUIControlBySourceControlType(int sourceControlType, const std::string& formName,
                                               const std::string& elementName,
                                               const UISourceControlData& control);

    /// A further copy of one element of a form, which belongs nowhere yet.
    template <class T>
    T* createUIControlByName(const std::string& formName, const std::string& elementName, bool withChildren) {
        auto* element = dynamic_cast<T*>(createLoneElement(formName, elementName));
        if (element != nullptr && withChildren) {
            createChildrenOf(*element, formName, elementName);
        }
        return element;
    }

    // Running forms

    /// The form that ran before stays in the scene; its out action decides what becomes of it.
    void runWithFormByName(const std::string& name, MainFormLayerIndex layer = 0);
    UIBase* getRunningForm(MainFormLayerIndex layer = 0) const;

    /// The root of a form that has run in this scene.
    UIBase* getFormRootByName(const std::string& name, MainFormLayerIndex layer = 0) const;

    /// The screen object of a form that has run in this scene.
    template <class T = UIBase>
    T* getFormByName(const std::string& name, MainFormLayerIndex layer = 0) const {
        return screenOf<T>(getFormRootByName(name, layer));
    }

    /// The screen object of a form root, which may be null: `screenOf<FormPause>(popUpFormByName("pause"))`.
    template <class T>
    static T* screenOf(const UIBase* root) {
        const bool hasChild = root != nullptr && !root->getChildren().empty();
        return hasChild ? dynamic_cast<T*>(root->getChildren().front().get()) : nullptr;
    }

    /// The next runWithFormByName() builds the form anew. Its nodes are not touched.
    void removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer = 0);

    // Popups

    /// Gives the form root. Nothing is ever blurred.
    UIBase* popUpFormByName(const std::string& name, bool blur = false);

    /// A popup leaves the stack at once and the scene on the next main-thread pass, without its out action.
    void removePopUpForm();
    void removePopUpFormByName(const std::string& name);

    UIBase* getTopPopUpForm() const;

    /// The topmost popup of that name.
    UIBase* getPopUpFormByName(const std::string& name) const;

    /// From the bottom of the stack to its top.
    std::vector<UIBase*> getPopUpForms() const;

    // Skipped actions

    void registerSkipEnterActionElement(const std::string& formName, const std::string& elementName);
    void unRegisterSkipEnterActionElement(const std::string& formName, const std::string& elementName);
    bool isElementSkipEnterAction(const std::string& formName, const std::string& elementName) const;
    bool isElementSkipOutAction(const std::string& formName, const std::string& elementName) const;

    // Refresh calls

    /// Called only while the element lives, and forgotten when it leaves the stage.
    void registerUIRefreshFunctionWithName(const std::string& name, UIBase* element,
                                           std::function<void()> refresh);

    /// However often it is asked, each function is called once, on the next main-thread pass.
    void callUIRefreshFunctionsWithName(const std::string& name);
    void removeUIRefreshByNameFunction(const UIBase* element);
    void forgetRefreshFunctions() { refreshers_.clear(); }

    // Touch

    /// While set, lists stand still and a button that moved under the finger still clicks.
    void setIgnoreScrollCheck(bool ignore);
    bool isIgnoreScrollCheck() const { return ignoreScrollCheck_; }

    /// Buttons refuse touches for this many frames.
    int getDebounceCounter() const { return debounceCounter_; }
    void setDebounceCounter(int frames) { debounceCounter_ = frames; }

    int getTouchGroupMask() const { return kTouchGroupMask; }

    // What only the layers above know. Unanswered, both are false.

    void setNotchQuery(std::function<bool()> query) { notchQuery_ = std::move(query); }
    bool hasNotch() const { return notchQuery_ && notchQuery_(); }
    void setTutorialQuery(std::function<bool()> query) { tutorialQuery_ = std::move(query); }
    bool isTutorialRunning() const { return tutorialQuery_ && tutorialQuery_(); }

private:
    using ElementKey = std::pair<std::string, std::string>;
    using WeakForm = engine::Weak<UIBase>;

    struct Refresher {
        engine::Weak<UIBase> element;
        std::function<void()> refresh;
    };

    static constexpr int kTouchGroupMask = 1;

    UIBase* createLoneElement(const std::string& formName, const std::string& elementName);
    void createChildrenOf(UIBase& element, const std::string& formName, const std::string& elementName);
    void createElement(const BlockTreeData& node, UIBase& father, const FormControls& controls);
    bool runCustomCreator(const CustomControlCreateFuncParameters& parameters);
    void dismiss(UIBase* popup);
    void runRefreshers(const std::string& name);

    engine::Weak<engine::Node> mainFormLayer_;
    engine::Weak<engine::Node> popupLayer_;
    engine::Weak<engine::Node> topLayer_;

    std::map<int, ControlCreator> controlCreators_;
    std::map<ElementKey, CustomCreator> customCreators_;
    std::set<std::string> formsBeingBuilt_;

    std::map<MainFormLayerIndex, std::map<std::string, WeakForm>> cachedForms_;
    std::map<MainFormLayerIndex, WeakForm> runningForms_;
    std::vector<WeakForm> popups_;

    std::set<ElementKey> skipEnter_;
    std::set<ElementKey> skipOut_;
    std::map<std::string, std::vector<Refresher>> refreshers_;
    std::set<std::string> pendingRefreshes_;

    bool ignoreScrollCheck_ = false;
    int debounceCounter_ = 0;
    std::function<bool()> notchQuery_;
    std::function<bool()> tutorialQuery_;
};

/// Registers the creators of the 23 control types with the manager.
void registerUIDefaultCreater();

} // namespace varnCore
