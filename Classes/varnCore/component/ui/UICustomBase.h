#pragma once

#include "varnCore/component/ui/UIBase.h"
#include "varnCore/component/ui/data/BlockTreeData.h"
#include "varnCore/component/ui/data/UISourceControlData.h"

namespace varnCore {

class UIButton;
class UILabelBase;

/// What a custom creator is asked to build.
struct CustomControlCreateFuncParameters {
    /// -1 when it is a whole form.
    int sourceControlType = -1;
    const std::string* formName = nullptr;
    const std::string* elementName = nullptr;
    const FormControls* controls = nullptr;
    UIBase* father = nullptr;
    const BlockTreeData* tree = nullptr;
};

/// The base of every screen class. A screen does its work in its constructor:
///
///     class FormPause : public CreateSimpleT<FormPause, UICustomBase> {
///     public:
///         explicit FormPause(CustomControlCreateFuncParameters&& parameters) {
///             initWith(parameters);
///             setText("tb1", stars);
///             onTap("bt1", [this] { resume(); });
///         }
///     };
///     UIManager::getInstance()->registerScreen<FormPause>("pause");
class UICustomBase : public CreateSimpleT<UICustomBase, UIBase> {
public:
    /// Builds the elements below this object and adds it to the father.
    void initWith(const CustomControlCreateFuncParameters& parameters);

    /// Sets the touch-end callback of a button. Gives the button; null, doing nothing, when there is none.
    UIButton* onTap(const std::string& buttonName, std::function<void()> handler);

    /// The same for what a label shows.
    UILabelBase* setText(const std::string& labelName, const std::string& text);
    UILabelBase* setText(const std::string& labelName, int number);
};

} // namespace varnCore
