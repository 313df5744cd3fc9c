/*
 * Turns screen data into element trees and keeps track of the forms and popups on show.
 * createFormByName() builds a root, then lets a custom creator or createElementByBlockTreeData()
 * fill it, the latter recursing through createElement(). Main forms are cached per layer and
 * entered again, while popups are built anew. initUISystem() must run first, since requests to
 * show a form do nothing without its layers. Lookups pass over forms that have lost their parent.
 * Refresh calls are gathered by name and run later by the scheduler.
 */
#include "varnCore/component/ui/UIManager.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/ui/pictures/UIVideoPlayBoxCache.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

// Main forms lie under the popups, and those under the top layer. kMainLayerZ also places the
// common root within the scene.
constexpr int kMainLayerZ = 100;
constexpr int kSpareLayerZ = 101;
constexpr int kPopupLayerZ = 102;
constexpr int kTopLayerZ = 103;

Node* addLayer(Node& parent, int z) {
    auto* layer = create<Node>();
    parent.addChild(layer, z);
    return layer;
}

/// A form that took itself out of the scene lives on to the end of the frame, but can never be shown again.
UIBase* ifAttached(UIBase* form) {
    return form != nullptr && form->getParent() != nullptr ? form : nullptr;
}

} // namespace

// The scene's layers

void UIManager::initUISystem(Node* scene) {
    forgetScene();
    UIVideoPlayBoxCache::getInstance()->clear();

    Node& root = *addLayer(*scene, kMainLayerZ);
    mainFormLayer_ = addLayer(root, kMainLayerZ);
    popupLayer_ = addLayer(root, kPopupLayerZ);
    topLayer_ = addLayer(root, kTopLayerZ);
    addLayer(root, kSpareLayerZ);
    mainFormLayer_->schedule("singleTouchEventCheckerUpdate", 0, [this](float) {
        if (debounceCounter_ > 0) {
            --debounceCounter_;
        }
    });
}

// Drops only what belongs to one scene. Creators, skip entries and refresh functions stay
// registered for the next.
void UIManager::forgetScene() {
    mainFormLayer_ = nullptr;
    popupLayer_ = nullptr;
    topLayer_ = nullptr;
    cachedForms_.clear();
    runningForms_.clear();
    popups_.clear();
}

// Creators

void UIManager::registerUIControlCreateFunc(int sourceControlType, ControlCreator creator) {
    controlCreators_[sourceControlType] = std::move(creator);
}

void UIManager::registUICustomControlCreateFunc(const std::string& formName, const std::string& elementName,
                                                CustomCreator creator) {
    customCreators_[{formName, elementName}] = std::move(creator);
}

// True means the creator has taken over the element and all below it, so the caller builds
// neither. A whole form is looked up under its own name twice, as {"pause", "pause"}.
bool UIManager::runCustomCreator(const CustomControlCreateFuncParameters& parameters) {
    const auto creator = customCreators_.find({*parameters.formName, *parameters.elementName});
    if (creator == customCreators_.end()) {
        return false;
    }
    creator->second(CustomControlCreateFuncParameters(parameters));
    return true;
}

// Building

UIBase* UIManager::createFormByName(const std::string& name, bool runEnter) {
    const BlockTreeData* tree = getFormTree(name);
    const FormControls* controls = getFormControls(name);
    if (tree == nullptr || controls == nullptr) {
        return nullptr;
    }
    // Guards against endless recursion. If form A holds B and B asks for A, the second insert of A
    // fails and that inner request gives null, while the outer build goes on.
    if (!formsBeingBuilt_.insert(name).second) {
        logLine("Form %s contains itself", name.c_str());
        return nullptr;
    }
    UIBase* root = UIBase::create();
    root->setUIElementName(name, name);
    if (!runCustomCreator({-1, &name, &name, controls, root, tree})) {
        createElementByBlockTreeData(*tree, root, *controls);
    }
    formsBeingBuilt_.erase(name);

    root->beforeRunEnterAction();
    if (runEnter) {
        root->runEnterAction();
    }
    return root;
}

void UIManager::createElementByBlockTreeData(const BlockTreeData& tree, UIBase* father,
                                             const FormControls& controls) {
    if (father == nullptr) {
        return;
    }
    for (const auto& child : tree.children) {
        createElement(*child.second, *father, controls);
    }
    father->onChildCreateComplete();
}

// A node without control data, or with neither a custom creator nor one for its type, is left out
// together with its whole subtree. A custom creator is asked first, and when it runs, the subtree
// is its own task, as in UICustomBase::initWith().
void UIManager::createElement(const BlockTreeData& node, UIBase& father, const FormControls& controls) {
    const auto control = controls.find(node.name);
    if (control == controls.end()) {
        return;
    }
    const int type = control->second.sourceControlType;
    const std::string& formName = father.getFormName();
    if (runCustomCreator({type, &formName, &node.name, &controls, &father, &node}) ||
        !controlCreators_.contains(type)) {
        return;
    }
    UIBase* element = createUIControlBySourceControlType(type, formName, node.name, control->second);
    father.addElement(element);
    createElementByBlockTreeData(node, element, controls);
}

UIBase* UIManager::createUIControlBySourceControlType(int sourceControlType, const std::string& formName,
                                                      const std::string& elementName,
                                                      const UISourceControlData& control) {
    const auto creator = controlCreators_.find(sourceControlType);
    return creator != controlCreators_.end() ? creator->second(formName, elementName, control)
                                             : UIBase::create();
}

UIBase* UIManager::createLoneElement(const std::string& formName, const std::string& elementName) {
    const UISourceControlData* control = getControl(formName, elementName);
    if (control == nullptr || getBlockTreeDataByName(formName, elementName) == nullptr) {
        return nullptr;
    }
    return createUIControlBySourceControlType(control->sourceControlType, formName, elementName, *control);
}

// The names must be ones for which createLoneElement() gave an element, because the lookups are
// dereferenced unchecked.
void UIManager::createChildrenOf(UIBase& element, const std::string& formName,
                                 const std::string& elementName) {
    createElementByBlockTreeData(*getBlockTreeDataByName(formName, elementName), &element,
                                 *getFormControls(formName));
}

// Running forms

void UIManager::runWithFormByName(const std::string& name, MainFormLayerIndex layer) {
    UIBase* cached = getFormRootByName(name, layer);
    UIBase* form = cached != nullptr || mainFormLayer_ == nullptr ? cached : createFormByName(name, true);
    if (form == nullptr) {
        return;
    }
    // A form that is already running is not sent out; it just runs its enter action again. The one
    // being replaced stays in cachedForms_, so a later request can reuse it while it is attached.
    if (UIBase* previous = getRunningForm(layer); previous != nullptr && previous != form) {
        previous->runOutAction();
    }
    runningForms_[layer] = form;
    if (cached != nullptr) {
        // createFormByName() has already run a new form's enter action, so only a cached one needs
        // it here.
        cached->runEnterAction();
    } else if (mainFormLayer_ != nullptr) {
        cachedForms_[layer][name] = form;
        mainFormLayer_->addChild(form, layer);
    }
}

UIBase* UIManager::getRunningForm(MainFormLayerIndex layer) const {
    const auto running = runningForms_.find(layer);
    return running != runningForms_.end() ? ifAttached(running->second) : nullptr;
}

// A detached form counts as missing, so runWithFormByName() builds a new one and overwrites the
// stale entry. With kEveryLayer the first attached match in map order wins.
UIBase* UIManager::getFormRootByName(const std::string& name, MainFormLayerIndex layer) const {
    for (const auto& [index, forms] : cachedForms_) {
        const auto form = forms.find(name);
        if ((layer == kEveryLayer || layer == index) && form != forms.end() &&
            ifAttached(form->second) != nullptr) {
            return form->second;
        }
    }
    return nullptr;
}

// Only forgets the form: it stays in the scene if it is there, and the next runWithFormByName()
// for that layer builds another.
void UIManager::removeExistFormFromMapByName(const std::string& name, MainFormLayerIndex layer) {
    for (auto& [index, forms] : cachedForms_) {
        if (layer == kEveryLayer || layer == index) {
            forms.erase(name);
        }
    }
}

// Popups

UIBase* UIManager::popUpFormByName(const std::string& name, bool /*blur*/) {
    UIBase* form = popupLayer_ != nullptr ? createFormByName(name, true) : nullptr;
    // A screen's constructor may have started another scene.
    if (form == nullptr || popupLayer_ == nullptr) {
        return nullptr;
    }
    popupLayer_->addChild(form);
    popups_.emplace_back(form);
    return form;
}

void UIManager::removePopUpForm() {
    dismiss(getTopPopUpForm());
}

void UIManager::removePopUpFormByName(const std::string& name) {
    dismiss(getPopUpFormByName(name));
}

void UIManager::dismiss(UIBase* popup) {
    // The entry goes at once, so getTopPopUpForm() already gives the next popup, but the node
    // leaves the tree later. A popup can thus be dismissed from its own button callback. A null
    // popup still clears out the null entries.
    std::erase_if(popups_, [popup](const UIBase* open) { return open == popup || open == nullptr; });
    if (popup != nullptr) {
        scheduler().postFor(popup, [popup] { popup->removeFromParent(); });
    }
}

std::vector<UIBase*> UIManager::getPopUpForms() const {
    std::vector<UIBase*> open;
    std::copy_if(popups_.begin(), popups_.end(), std::back_inserter(open), ifAttached);
    return open;
}

UIBase* UIManager::getTopPopUpForm() const {
    // New popups are appended, so searching from the back finds the newest.
    const auto top = std::find_if(popups_.rbegin(), popups_.rend(), ifAttached);
    return top != popups_.rend() ? top->get() : nullptr;
}

UIBase* UIManager::getPopUpFormByName(const std::string& name) const {
    const auto found = std::find_if(popups_.rbegin(), popups_.rend(), [&name](UIBase* popup) {
        return ifAttached(popup) != nullptr && popup->getFormName() == name;
    });
    return found != popups_.rend() ? found->get() : nullptr;
}

// Skipped actions

void UIManager::registerSkipEnterActionElement(const std::string& formName, const std::string& elementName) {
    skipEnter_.emplace(formName, elementName);
}

void UIManager::unRegisterSkipEnterActionElement(const std::string& formName,
                                                 const std::string& elementName) {
    skipEnter_.erase({formName, elementName});
}

bool UIManager::isElementSkipEnterAction(const std::string& formName, const std::string& elementName) const {
    return skipEnter_.contains({formName, elementName});
}

bool UIManager::isElementSkipOutAction(const std::string& formName, const std::string& elementName) const {
    return skipOut_.contains({formName, elementName});
}

// Refresh calls

void UIManager::registerUIRefreshFunctionWithName(const std::string& name, UIBase* element,
                                                  std::function<void()> refresh) {
    std::vector<Refresher>& refreshers = refreshers_[name];
    // An element has one function per name: registering again replaces the old one and moves it to
    // the end. Null entries are cleared out on the way.
    std::erase_if(refreshers, [element](const Refresher& old) {
        return old.element == element || old.element == nullptr;
    });
    refreshers.push_back({element, std::move(refresh)});
}

void UIManager::callUIRefreshFunctionsWithName(const std::string& name) {
    // Calls are merged: three for one name before the posted run give a single run.
    if (pendingRefreshes_.insert(name).second) {
        scheduler().post([this, name] { runRefreshers(name); });
    }
}

void UIManager::runRefreshers(const std::string& name) {
    // A copy, because a function may add or remove elements.
    const std::vector<Refresher> refreshers = refreshers_[name];
    for (const Refresher& refresher : refreshers) {
        // An entry whose element has become null is passed over, but one unregistered during the
        // loop still runs from the copy.
        if (refresher.element != nullptr && refresher.refresh) {
            refresher.refresh();
        }
    }
    // Erased only after the loop, so a refresher that calls for its own name again does not queue
    // another run.
    pendingRefreshes_.erase(name);
}

void UIManager::removeUIRefreshByNameFunction(const UIBase* element) {
    for (auto& named : refreshers_) {
        std::erase_if(named.second, [element](const Refresher& old) { return old.element == element; });
    }
}

void UIManager::setIgnoreScrollCheck(bool ignore) {
    // Set before the event is queued. The refreshers run later, so after a quick on and off both
    // events run, and a refresher that reads the flag sees its final value.
    ignoreScrollCheck_ = ignore;
    callUIRefreshFunctionsWithName(ignore ? kPauseScrollEvent : kResumeScrollEvent);
}

} // namespace varnCore
