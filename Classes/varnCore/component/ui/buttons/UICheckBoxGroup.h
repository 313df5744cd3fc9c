#pragma once

#include "varnCore/component/ui/pictures/UIAniBox.h"

namespace varnCore {

class UICheckBox;

/// Makes the check boxes among its elements that its control names into radio buttons.
class UICheckBoxGroup : public CreateSimpleT<UICheckBoxGroup, UIAniBox> {
public:
    UICheckBoxGroup() = default;
    UICheckBoxGroup(const std::string& formName, const std::string& elementName,
                    const UISourceControlData& control);

protected:
    void initWith(const ElementData& data);

    /// From now on a tap on a member checks it and unchecks the others.
    void linkMembers();
    virtual void onMemberChanged(UICheckBox& changed);

    /// In the order of the element list.
    std::vector<engine::Ref<UICheckBox>> getMembers() const;

    /// The position of a name in the control's list; -1 when it is not there.
    int getMemberIndex(const std::string& name) const;

private:
    std::vector<std::string> memberNames_;
};

} // namespace varnCore
