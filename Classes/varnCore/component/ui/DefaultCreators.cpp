/*
 * Gives UIManager a creator function for the framework's own widgets, one per control type number
 * from 0 to 22. The stored function passes the form name, the element name and the control data on
 * to the widget's create(). For type 5 that means UICheckBox::create(). The types have to be
 * registered before a form that uses them is built.
 */
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"
#include "varnCore/component/ui/buttons/UICheckBoxGroup.h"
#include "varnCore/component/ui/buttons/UIMultiLayerCheckBoxGroup.h"
#include "varnCore/component/ui/containers/UIClipBox.h"
#include "varnCore/component/ui/containers/UIFlowLayoutPanel.h"
#include "varnCore/component/ui/containers/UIListView.h"
#include "varnCore/component/ui/containers/UIRelativeBox.h"
#include "varnCore/component/ui/containers/UIShrinkGroup.h"
#include "varnCore/component/ui/controllers/UIJoyStick.h"
#include "varnCore/component/ui/controllers/UIJoyStickWithFourButton.h"
#include "varnCore/component/ui/controllers/UISkillButton.h"
#include "varnCore/component/ui/controllers/UISlider.h"
#include "varnCore/component/ui/pictures/UIAniBox.h"
#include "varnCore/component/ui/pictures/UIBGSprite.h"
#include "varnCore/component/ui/pictures/UIParticleBox.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"
#include "varnCore/component/ui/pictures/UIScale9SpriteBox.h"
#include "varnCore/component/ui/pictures/UIVideoPlayBox.h"
#include "varnCore/component/ui/text/UIEditBox.h"
#include "varnCore/component/ui/text/UILabelFNT.h"
#include "varnCore/component/ui/text/UILabelTTF.h"
#include "varnCore/component/ui/text/UIRichTextSimple.h"

namespace varnCore {

namespace {

// Works for a class with a static create() that takes these three arguments and returns what the
// registered function may return. The lambda captures nothing, because the widget type is fixed by
// the template argument, so no state has to outlive the call.
template <class Widget>
void registerWidget(int sourceControlType) {
    UIManager::getInstance()->registerUIControlCreateFunc(
        sourceControlType,
        [](const std::string& formName, const std::string& elementName, const UISourceControlData& control) {
            return Widget::create(formName, elementName, control);
        });
}

} // namespace

// The numbers are the positions in the control file's table of types.
void registerUIDefaultCreater() {
    // Each call carries its own number, so the lines may change places, but a changed number would
    // hand one type's control data to another type's widget.
    registerWidget<UIAniBox>(0);
    registerWidget<UIButton>(1);
    registerWidget<UILabelTTF>(2);
    registerWidget<UILabelFNT>(3);
    registerWidget<UIProgressBar>(4);
    registerWidget<UICheckBox>(5);
    registerWidget<UICheckBoxGroup>(6);
    registerWidget<UIMultiLayerCheckBoxGroup>(7);
    registerWidget<UIListView>(8);
    registerWidget<UISkillButton>(9);
    registerWidget<UIJoyStick>(10);
    registerWidget<UISlider>(11);
    registerWidget<UIRichTextSimple>(12);
    registerWidget<UIEditBox>(13);
    registerWidget<UIJoyStickWithFourButton>(14);
    registerWidget<UIFlowLayoutPanel>(15);
    registerWidget<UIShrinkGroup>(16);
    registerWidget<UIParticleBox>(17);
    registerWidget<UIScale9SpriteBox>(18);
    registerWidget<UIVideoPlayBox>(19);
    registerWidget<UIClipBox>(20);
    registerWidget<UIRelativeBox>(21);
    registerWidget<UIBGSprite>(22);
}

} // namespace varnCore
