/*
 * Folds a set of children into a toggle check box and out again, and reveals more of them as a
 * system variable rises. Setup is delayed until the toggle and children exist; it finds them,
 * sorts the members and records their slots, and only then sets ready_. From there update polls
 * the variable: the first value shows the unlocked children, later changes move them to new slots.
 * A change of the toggle runs doChildShrinkLogic. These paths share forEachUnlocked, which pairs
 * children with slots.
 */
#include "varnCore/component/ui/containers/UIShrinkGroup.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UICheckBox.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <algorithm>
#include <utility>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { EnterAction, OutAction, Toggle, Children, Variable, Duration, AppearAt };

// A child takes three fields in the list: its name and two whole numbers.
constexpr std::size_t kFieldsPerChild = 3;
constexpr int kNoValue = -1;

// Blocks the user's touches on the element for as long as the action lasts. The calls are part of
// the element's own sequence, so their reference to it is valid when they run.
void runUntouchable(UIBase& element, ActionPtr action) {
    const auto allowTouch = [&element](bool allowed) {
        return act::call([&element, allowed] { element.setEnableUserTouch(allowed); });
    };
    element.runAction(act::sequence(allowTouch(false), std::move(action), allowTouch(true)));
}

} // namespace

UIShrinkGroup::UIShrinkGroup(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIShrinkGroup::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    duration_ = data.getFloat(Property::Duration);
    variable_ = data.getInt(Property::Variable);

    // Taken between the two design rectangles, the point stays right when the group is pinned or moving.
    const Rect appearRect =
        UIManager::getInstance()->getBlockRect(getFormName(), data.getString(Property::AppearAt));
    appearPoint_ = Tools::ConvertPointFromGL(appearRect.centre()) - getPosition();

    // The toggle and the children are built after the group.
    scheduler().postFor(this,
                        [this, toggle = data.getString(Property::Toggle),
                         children = data.getString(Property::Children)] { delayInitBy(toggle, children); });
    scheduleUpdate();
}

void UIShrinkGroup::delayInitBy(const std::string& toggleName, const std::string& childList) {
    toggle_ = getFather() != nullptr ? getFather()->find<UICheckBox>(toggleName) : nullptr;
    // Without a toggle ready_ stays unset, so update does nothing and the children are left as
    // they are.
    if (toggle_ == nullptr) {
        return;
    }
    // The group is held weakly because the toggle belongs to the father and may outlive it. The
    // plain toggle pointer sits in the toggle's own delegate.
    toggle_->getChangeDelegate() += [group = Weak(this), toggle = toggle_.get()](UIBase*) {
        if (group != nullptr) {
            group->doChildShrinkLogic(toggle->isChecked(), false);
        }
    };
    if (!recordChildren(childList)) {
        return;
    }
    // Children of equal order keep their order in the list. The slots are the origin positions in
    // this sorted order, so sorting must come first.
    std::ranges::stable_sort(members_, {}, &ShrinkChildData::order);
    slots_.clear();
    for (const ShrinkChildData& member : members_) {
        slots_.push_back(member.element->getOriginPosition());
    }
    ready_ = true;
}

// All or nothing: one name that is not found empties the members and stops the setup. Trailing
// fields that do not make up a full entry are ignored, so 7 fields give two children.
bool UIShrinkGroup::recordChildren(const std::string& childList) {
    std::vector<std::string> fields;
    Tools::split(childList, "|", fields);
    members_.clear();
    for (std::size_t i = 0; i + kFieldsPerChild <= fields.size(); i += kFieldsPerChild) {
        UIBase* child = find(fields[i]);
        if (child == nullptr) {
            members_.clear();
            return false;
        }
        child->setVisible(false);
        members_.push_back({child, Tools::toInt(fields[i + 1]), Tools::toInt(fields[i + 2])});
    }
    return true;
}

void UIShrinkGroup::update(float /*dt*/) {
    if (!ready_ || variable_ < 0) {
        return;
    }
    // Stores the new reading and keeps the old one for comparison. An old value of kNoValue means
    // that this is the first reading.
    const int previous =
        std::exchange(value_, EditorDataManager::getInstance()->getSystemVariateValue(variable_));
    if (value_ == previous) {
        return;
    }
    if (previous != kNoValue) {
        showChildInUpdate(false);
        return;
    }
    // The children are put in their slots first; the toggle's state then decides whether they
    // slide out from it or are hidden at once.
    firstShowChild();
    if (toggle_ != nullptr) {
        doChildShrinkLogic(toggle_->isChecked(), true);
    }
}

// The slot advances for unlocked children only, so locked or destroyed ones leave no gap. With A,
// B and C sorted and B locked, A and C take slots 0 and 1; once B unlocks it takes slot 1 and C
// moves to 2.
void UIShrinkGroup::forEachUnlocked(const std::function<void(UIBase&, Vec2)>& visit) const {
    std::size_t slot = 0;
    for (const ShrinkChildData& member : members_) {
        if (member.element != nullptr && member.unlockValue <= value_) {
            visit(*member.element, slots_[slot++]);
        }
    }
}

void UIShrinkGroup::firstShowChild() {
    forEachUnlocked([](UIBase& child, Vec2 slot) {
        child.setPosition(slot);
        child.setVisible(true);
    });
}

void UIShrinkGroup::doChildShrinkLogic(bool expand, bool instant) {
    if (toggle_ == nullptr) {
        return;
    }
    lockToggle();
    // The toggle's origin in the group's own space, worked out on each call so that it holds
    // wherever the two have moved.
    const Vec2 foldPoint = convertToNodeSpace(toggle_->convertToWorldSpace({0, 0}));
    forEachUnlocked([&](UIBase& child, Vec2 slot) {
        child.setPosition(expand ? foldPoint : slot);
        // When folding, the children stay visible until they reach the toggle, unless the change
        // is instant.
        child.setVisible(expand || !instant);
        runUntouchable(child, act::sequence(moveTo(expand ? slot : foldPoint, easing::sineOut),
                                            expand ? nullptr : act::hide()));
    });
}

void UIShrinkGroup::showChildInUpdate(bool force) {
    lockToggle();
    forEachUnlocked([&](UIBase& child, Vec2 slot) {
        // Read before the child is made visible below. A newly unlocked child starts from the
        // appear point and glides in, while one already shown bounces across to its new slot.
        const bool appears = !child.isVisible();
        if (appears) {
            child.setPosition(appearPoint_);
        }
        // One move only: two at once would add up and carry the child past its slot.
        child.runAction(moveTo(slot, appears && !force ? easing::sineOut : easing::bounceOut));
        child.setVisible(true);
    });
}

// The lock lasts as long as the moves, so the user cannot tap the toggle into the opposite move
// while children are still under way.
void UIShrinkGroup::lockToggle() const {
    if (toggle_ != nullptr) {
        runUntouchable(*toggle_, act::delay(duration_));
    }
}

ActionPtr UIShrinkGroup::moveTo(Vec2 point, EaseFunction curve) const {
    return act::ease(curve, act::moveTo(duration_, point));
}

} // namespace varnCore
