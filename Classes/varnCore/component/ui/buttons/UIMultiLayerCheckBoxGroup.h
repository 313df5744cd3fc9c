#pragma once

#include "varnCore/component/ui/buttons/UICheckBoxGroup.h"

namespace varnCore {

/// A tab bar: radio buttons that each show a form of their own, which is built when first chosen and then
/// kept. The page that is left runs its out action, which must hide it.
class UIMultiLayerCheckBoxGroup : public CreateSimpleT<UIMultiLayerCheckBoxGroup, UICheckBoxGroup> {
public:
    UIMultiLayerCheckBoxGroup(const std::string& formName, const std::string& elementName,
                              const UISourceControlData& control);

    void setCurrentLayerByCheckBoxName(const std::string& name);

    /// The form root of the chosen tab, or null.
    UIBase* getCurrentLayer() const;

    void onChildCreateComplete() override;
    void beforeRunEnterAction() override;
    void runEnterAction() override;
    void runOutAction() override;
    void onExit() override;

private:
    struct Page {
        std::string formName;
        engine::Weak<UIBase> form;
    };

    void initWith(const ElementData& data);
    void onMemberChanged(UICheckBox& changed) override;
    UIBase* buildPage(const std::string& formName);
    void skipEnterActionsOfOtherPages() const;
    void checkCurrentTab(bool checked) const;
    int getPageZ() const { return getLocalZOrder() + pageZOffset_; }

    std::vector<Page> pages_;
    int currentTab_ = -1;
    int pageZOffset_ = 0;
    bool oldPageBelow_ = false;
};

} // namespace varnCore
