/*
 * Builds the part of a form that a screen class stands for and lets the screen reach its buttons
 * and labels by name. initWith() has UIManager build the elements below it, and only then can
 * onTap() and setText() find them. Both look names up within the form name that initWith() stores.
 */
#include "varnCore/component/ui/UICustomBase.h"

#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/text/UILabelBase.h"

#include <utility>

namespace varnCore {

namespace {

/// The control of the one element that a custom creator stands in for; null when it builds a whole form.
UIBase* createOwnControl(const CustomControlCreateFuncParameters& parameters) {
    const auto control = parameters.controls->find(*parameters.elementName);
    if (parameters.sourceControlType < 0 || control == parameters.controls->end()) {
        return nullptr;
    }
    // The control is created directly rather than through createElement(), which would look up the
    // custom creator again and recurse.
    return UIManager::getInstance()->createUIControlBySourceControlType(
        parameters.sourceControlType, *parameters.formName, *parameters.elementName, control->second);
}

template <class Content>
UILabelBase* showIn(UILabelBase* label, const Content& content) {
    if (label != nullptr) {
        label->setString(content);
    }
    return label;
}

} // namespace

void UICustomBase::initWith(const CustomControlCreateFuncParameters& parameters) {
    // Comes first, because children built straight below this object take their form name from it.
    setUIElementName(*parameters.formName, "");
    UIBase* control = createOwnControl(parameters);
    addElement(control);
    UIManager::getInstance()->createElementByBlockTreeData(
        *parameters.tree, control != nullptr ? control : this, *parameters.controls);
    parameters.father->addElement(this);
}

UIButton* UICustomBase::onTap(const std::string& buttonName, std::function<void()> handler) {
    auto* button = find<UIButton>(buttonName);
    if (button != nullptr) {
        // The handler must not be empty, since it is called unchecked.
        button->setTouchEndCallback([handler = std::move(handler)](UIBase*) { handler(); });
    }
    return button;
}

UILabelBase* UICustomBase::setText(const std::string& labelName, const std::string& text) {
    return showIn(find<UILabelBase>(labelName), text);
}

UILabelBase* UICustomBase::setText(const std::string& labelName, int number) {
    return showIn(find<UILabelBase>(labelName), number);
}

} // namespace varnCore
