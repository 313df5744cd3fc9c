/*
 * Keeps a checked flag and shows it through two animation players that are both children of the
 * box. A change, from code or from a tap, ends in the three-argument setChecked(), which stores
 * the flag, updates the players, tells the delegate unless silenced and runs the matching action.
 * Press judges whether a lifted finger counts as a tap.
 */
#include "varnCore/component/ui/buttons/UICheckBox.h"

#include "engine/actions/Actions.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

enum class Property { Checked = 3, CheckAction, UncheckAction, TakesTouches, DisplayMode };

} // namespace

UICheckBox::UICheckBox(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UICheckBox::initWith(const ElementData& data) {
    initLayout(data);
    uncheckedPlayer_ = data.createPlayer(ElementData::Slot::First, ElementData::Loops::WithoutSequence);
    checkedPlayer_ = data.createPlayer(ElementData::Slot::Second, ElementData::Loops::WithoutSequence);
    addChild(uncheckedPlayer_);
    addChild(checkedPlayer_);
    initAnchorAndActions(data);

    displayMode_ = static_cast<DisplayMode>(data.getInt(Property::DisplayMode));
    checkAction_ = data.getInt(Property::CheckAction);
    uncheckAction_ = data.getInt(Property::UncheckAction);
    // Needs the display mode and both actions read above. A box that starts checked runs its check
    // action; one that starts unchecked runs none.
    setChecked(data.isOn(Property::Checked), true, false);
    setEnableUserTouch(data.isOn(Property::TakesTouches));

    TouchListener& listener = listenToTouches(true);
    listener.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
}

void UICheckBox::setAnchorType(UIAnchorType type) {
    placeAtAnchor(type);
    for (AniPlayer* player : {uncheckedPlayer_.get(), checkedPlayer_.get()}) {
        if (player != nullptr) {
            player->setPosition(getContentCentre());
        }
    }
}

void UICheckBox::setChecked(bool checked) {
    if (checked != checked_) {
        setChecked(checked, false, false);
    }
}

void UICheckBox::setCheckedWithoutChangeCallFunc(bool checked) {
    if (checked != checked_) {
        setChecked(checked, false, true);
    }
}

// The flag is stored before the delegate runs, so handlers read the new state from isChecked().
// The old state is not compared here: two calls with the same value start the action twice.
void UICheckBox::setChecked(bool checked, bool initial, bool silent) {
    checked_ = checked;
    showState();
    if (!silent) {
        changeDelegate_(this);
    }
    if (checked || !initial) {
        runWhileBusy(checked ? checkAction_ : uncheckAction_);
    }
}

void UICheckBox::showState() {
    // A mode other than these two leaves the players' visibility alone. When checked, Swap shows
    // only the checked player, while Overlay shows both.
    if (displayMode_ != DisplayMode::Swap && displayMode_ != DisplayMode::Overlay) {
        return;
    }
    if (checkedPlayer_ != nullptr) {
        checkedPlayer_->setVisible(checked_);
    }
    if (uncheckedPlayer_ != nullptr) {
        uncheckedPlayer_->setVisible(!checked_ || displayMode_ == DisplayMode::Overlay);
    }
}

void UICheckBox::runWhileBusy(int actionId) {
    if (actionId != kNoAction) {
        runAction(act::sequence(act::call([this] { setBusy(true); }), controlAction(actionId),
                                act::call([this] { setBusy(false); })));
    }
}

bool UICheckBox::onTouchBegan(const Touch& touch) {
    if (!acceptsTouches() || touch.id != 0 || isEnteringOrLeaving() ||
        !getTouchRectInWorldTransform().contains(touch.location)) {
        return false;
    }
    press_.begin(*this);
    fireTouchCallback(TouchEvent::Enter);
    return true;
}

void UICheckBox::onTouchEnded(const Touch& touch) {
    press_.end();
    if (!press_.isClick(*this, touch)) {
        fireTouchCallback(TouchEvent::Cancel);
        return;
    }
    fireTouchCallback(TouchEvent::End);
    // In OnlyChecks mode this asks for true even on a checked box, and the one-argument
    // setChecked() then does nothing. The End callback above still sees the old state.
    setChecked(toggleMode_ == ToggleMode::OnlyChecks || !checked_);
}

} // namespace varnCore
