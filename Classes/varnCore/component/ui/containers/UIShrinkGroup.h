#pragma once

#include "engine/actions/Ease.h"
#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

class UICheckBox;

/// A menu that shows those of its elements that a game variable has unlocked, packed into the first of the
/// places where they were laid out. A check box beside it unfolds them when checked and folds them away
/// into itself when not.
class UIShrinkGroup : public CreateT<UIShrinkGroup, UIBase> {
public:
    UIShrinkGroup(const std::string& formName, const std::string& elementName,
                  const UISourceControlData& control);

    struct ShrinkChildData {
        engine::Weak<UIBase> element;
        int unlockValue = 0;
        int order = 0;
    };

    /// `childList` holds name, unlock value and order of each child, all separated by vertical bars.
    void delayInitBy(const std::string& toggleName, const std::string& childList);

    void doChildShrinkLogic(bool expand, bool instant);
    void firstShowChild();
    void showChildInUpdate(bool force);

    /// Follows the game variable.
    void update(float dt) override;

private:
    void initWith(const ElementData& data);
    bool recordChildren(const std::string& childList);
    void forEachUnlocked(const std::function<void(UIBase& child, engine::Vec2 slot)>& visit) const;
    void lockToggle() const;
    engine::ActionPtr moveTo(engine::Vec2 point, engine::EaseFunction curve) const;

    engine::Weak<UICheckBox> toggle_;
    std::vector<ShrinkChildData> members_;
    std::vector<engine::Vec2> slots_;
    engine::Vec2 appearPoint_{0, 0};
    float duration_ = 0;
    int variable_ = -1;
    int value_ = -1;
    bool ready_ = false;
};

} // namespace varnCore
