#pragma once

#include "varnCore/component/ui/UIBase.h"
#include "varnCore/component/ui/buttons/Press.h"

namespace varnCore {

class AniPlayer;

/// Shows one of two animations, and toggles on a tap:
///
///     box->setCheckedWithoutChangeCallFunc(muted);
///     box->getChangeDelegate() += [box](UIBase*) { mute(box->isChecked()); };
class UICheckBox : public CreateSimpleT<UICheckBox, UIBase> {
public:
    enum class ToggleMode { Toggles, OnlyChecks };

    UICheckBox(const std::string& formName, const std::string& elementName,
               const UISourceControlData& control);

    bool isChecked() const { return checked_; }

    /// These two do nothing when the box is in that state already.
    void setChecked(bool checked);
    void setCheckedWithoutChangeCallFunc(bool checked);

    /// `initial` leaves out the uncheck action, `silent` the change delegate.
    void setChecked(bool checked, bool initial, bool silent);

    Delegate& getChangeDelegate() { return changeDelegate_; }
    void setToggleMode(ToggleMode mode) { toggleMode_ = mode; }

    void setAnchorType(UIAnchorType type) override;

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);

private:
    enum class DisplayMode { Swap, Overlay };

    void initWith(const ElementData& data);
    void showState();
    void runWhileBusy(int actionId);

    engine::Ref<AniPlayer> uncheckedPlayer_;
    engine::Ref<AniPlayer> checkedPlayer_;
    DisplayMode displayMode_ = DisplayMode::Swap;
    ToggleMode toggleMode_ = ToggleMode::Toggles;
    bool checked_ = false;
    Press press_;
    int checkAction_ = kNoAction;
    int uncheckAction_ = kNoAction;
    Delegate changeDelegate_;
};

} // namespace varnCore
