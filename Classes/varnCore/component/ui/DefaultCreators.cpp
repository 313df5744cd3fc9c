#include "varnCore/component/ui/UIAniBox.h"
#include "varnCore/component/ui/UIBGSprite.h"
#include "varnCore/component/ui/UIButton.h"
#include "varnCore/component/ui/UICheckBox.h"
#include "varnCore/component/ui/UICheckBoxGroup.h"
#include "varnCore/component/ui/UIClipBox.h"
#include "varnCore/component/ui/UIEditBox.h"
#include "varnCore/component/ui/UIFlowLayoutPanel.h"
#include "varnCore/component/ui/UIJoyStick.h"
#include "varnCore/component/ui/UIJoyStickWithFourButton.h"
#include "varnCore/component/ui/UILabelFNT.h"
#include "varnCore/component/ui/UILabelTTF.h"
#include "varnCore/component/ui/UIListView.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/UIMultiLayerCheckBoxGroup.h"
#include "varnCore/component/ui/UIParticleBox.h"
#include "varnCore/component/ui/UIProgressBar.h"
#include "varnCore/component/ui/UIRelativeBox.h"
#include "varnCore/component/ui/UIRichTextSimple.h"
#include "varnCore/component/ui/UIScale9SpriteBox.h"
#include "varnCore/component/ui/UIShrinkGroup.h"
#include "varnCore/component/ui/UISkillButton.h"
#include "varnCore/component/ui/UISlider.h"
#include "varnCore/component/ui/UIVideoPlayBox.h"

namespace varnCore {

namespace {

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
