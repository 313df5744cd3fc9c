/*
 * Makes the listed check boxes exclusive: when one changes, the group checks it and unchecks the
 * others. Members are looked up by name each time, while linkMembers() hooks into their delegates
 * once.
 */
#include "varnCore/component/ui/buttons/UICheckBoxGroup.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { Members = 3 };

} // namespace

UICheckBoxGroup::UICheckBoxGroup(const std::string& formName, const std::string& elementName,
                                 const UISourceControlData& control) {
    initWith({formName, elementName, control});
    // The members are built after their group.
    scheduler().postFor(this, [this] { linkMembers(); });
}

void UICheckBoxGroup::initWith(const ElementData& data) {
    UIAniBox::initWith(data, false);
    memberNames_ = data.getList(Property::Members);
}

void UICheckBoxGroup::linkMembers() {
    for (UICheckBox* member : getMembers()) {
        // A tap on the chosen member must not clear it, or the group would be left with none.
        member->setToggleMode(UICheckBox::ToggleMode::OnlyChecks);
        // The weak group lets a member outlive it; a plain member pointer is enough because the
        // handler sits in that member's own delegate.
        member->getChangeDelegate() += [group = Weak(this), member](UIBase*) {
            if (group != nullptr) {
                group->onMemberChanged(*member);
            }
        };
    }
}

void UICheckBoxGroup::onMemberChanged(UICheckBox& changed) {
    for (UICheckBox* member : getMembers()) {
        // Silent, since firing the delegate would lead straight back here. Tapping B while A is
        // checked unchecks A; for B, already checked, the call does nothing.
        member->setCheckedWithoutChangeCallFunc(member == &changed);
    }
}

std::vector<Ref<UICheckBox>> UICheckBoxGroup::getMembers() const {
    std::vector<Ref<UICheckBox>> members;
    for (UIBase* element : getElements()) {
        if (auto* box = dynamic_cast<UICheckBox*>(element);
            box != nullptr && getMemberIndex(box->getElementName()) >= 0) {
            members.emplace_back(box);
        }
    }
    return members;
}

int UICheckBoxGroup::getMemberIndex(const std::string& name) const {
    const auto found = std::ranges::find(memberNames_, name);
    // A name that is not listed gives -1, by which getMembers() leaves the box out.
    return found != memberNames_.end() ? static_cast<int>(found - memberNames_.begin()) : -1;
}

} // namespace varnCore
