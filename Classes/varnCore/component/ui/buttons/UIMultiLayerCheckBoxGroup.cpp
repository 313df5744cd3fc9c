/*
 * Shows one page form for the chosen member of a check box group and builds that form the first
 * time it is needed. A tap, or a member that is already checked when the children are complete,
 * leads to setCurrentLayerByCheckBoxName, which sends the old page out and brings the new one in.
 * currentTab_ indexes pages_ and is -1 until a tab is chosen. The built pages are elements of the
 * group, so the manager is told which of them must sit out the next enter action.
 */
#include "varnCore/component/ui/buttons/UIMultiLayerCheckBoxGroup.h"

#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"

#include <utility>

namespace varnCore {

namespace {

enum class Property { Pages = 4, OldPageBelow, PageZOffset };

} // namespace

UIMultiLayerCheckBoxGroup::UIMultiLayerCheckBoxGroup(const std::string& formName,
                                                     const std::string& elementName,
                                                     const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIMultiLayerCheckBoxGroup::initWith(const ElementData& data) {
    UICheckBoxGroup::initWith(data);
    for (std::string& name : data.getList(Property::Pages)) {
        pages_.push_back({std::move(name), nullptr});
    }
    oldPageBelow_ = data.getInt(Property::OldPageBelow) != 0;
    pageZOffset_ = data.getInt(Property::PageZOffset);
}

// Members are linked first, then the page of a checked member is opened. If two are checked, both
// pages are built and the later one stays current.
void UIMultiLayerCheckBoxGroup::onChildCreateComplete() {
    linkMembers();
    for (const UICheckBox* member : getMembers()) {
        if (member->isChecked()) {
            setCurrentLayerByCheckBoxName(member->getElementName());
        }
    }
}

void UIMultiLayerCheckBoxGroup::onMemberChanged(UICheckBox& changed) {
    setCurrentLayerByCheckBoxName(changed.getElementName());
    UICheckBoxGroup::onMemberChanged(changed);
}

UIBase* UIMultiLayerCheckBoxGroup::getCurrentLayer() const {
    return currentTab_ >= 0 ? pages_[static_cast<std::size_t>(currentTab_)].form.get() : nullptr;
}

// The name's index in the control's list is also the index of its page. Nothing happens for an
// unknown name (-1), for the current tab, or for a member without a page: with two pages, index 2
// is refused.
void UIMultiLayerCheckBoxGroup::setCurrentLayerByCheckBoxName(const std::string& name) {
    const int tab = getMemberIndex(name);
    if (tab < 0 || std::cmp_greater_equal(tab, pages_.size()) || tab == currentTab_) {
        return;
    }
    if (UIBase* old = getCurrentLayer()) {
        // With the group at z 5 and an offset of 2, the new page gets 7 and the old one 6 or 8, so
        // the overlap during the change has a fixed order.
        old->setLocalZOrder(getPageZ() + (oldPageBelow_ ? -1 : 1));
        old->runOutAction();
    }
    // This must follow the out action, since getCurrentLayer reads currentTab_, and precede the
    // skip update, which exempts the page it points to.
    currentTab_ = tab;
    skipEnterActionsOfOtherPages();

    Page& page = pages_[static_cast<std::size_t>(tab)];
    // The reference is weak, so a page whose form has gone is built again here.
    if (page.form == nullptr) {
        page.form = buildPage(page.formName);
    }
    if (UIBase* form = page.form) {
        form->setLocalZOrder(getPageZ());
        form->runEnterAction();
    }
}

UIBase* UIMultiLayerCheckBoxGroup::buildPage(const std::string& formName) {
    UIBase* form = UIManager::getInstance()->createFormByName(formName, false);
    if (form != nullptr) {
        // While the group is away from its origin position, that offset is added to the page's
        // position; at rest the two terms cancel.
        addElement(form);
        // The group may be on its way in; the page must be in place once it has arrived.
        form->settleAt(form->getPosition() + getPosition() - getOriginPosition());
    }
    return form;
}

// Needs a chosen tab, because currentTab_ is used as an index without a check.
void UIMultiLayerCheckBoxGroup::skipEnterActionsOfOtherPages() const {
    UIManager& manager = *UIManager::getInstance();
    for (const Page& page : pages_) {
        if (page.form != nullptr) {
            manager.registerSkipEnterActionElement(page.formName, page.formName);
        }
    }
    // Done after the loop, so the current form ends up unregistered even if another tab names the
    // same form.
    const std::string& current = pages_[static_cast<std::size_t>(currentTab_)].formName;
    manager.unRegisterSkipEnterActionElement(current, current);
}

void UIMultiLayerCheckBoxGroup::beforeRunEnterAction() {
    // The first page was built before the group's fathers were pinned, and has been carried along with them.
    if (UIBase* page = getCurrentLayer()) {
        // World point (0, 0) in the group's own space: for an unscaled group whose origin is at
        // (100, 50) this is (-100, -50).
        page->settleAt(convertToNodeSpace({0, 0}));
    }
    UIBase::beforeRunEnterAction();
}

void UIMultiLayerCheckBoxGroup::runEnterAction() {
    checkCurrentTab(true);
    UIBase::runEnterAction();
}

void UIMultiLayerCheckBoxGroup::runOutAction() {
    checkCurrentTab(false);
    UIBase::runOutAction();
}

// Leaves currentTab_ alone, so the member unchecked on the way out is the one checked again on the
// next way in.
void UIMultiLayerCheckBoxGroup::checkCurrentTab(bool checked) const {
    for (UICheckBox* member : getMembers()) {
        if (getMemberIndex(member->getElementName()) == currentTab_) {
            member->setCheckedWithoutChangeCallFunc(checked);
        }
    }
}

// The registrations are held by the manager under the form names, so the group has to withdraw
// them itself when it leaves.
void UIMultiLayerCheckBoxGroup::onExit() {
    for (const Page& page : pages_) {
        if (page.form != nullptr) {
            UIManager::getInstance()->unRegisterSkipEnterActionElement(page.formName, page.formName);
        }
    }
    UIBase::onExit();
}

} // namespace varnCore
