#pragma once

#include "varnCore/component/ui/buttons/UIButton.h"

namespace engine {
class Label;
}

namespace varnCore {

/// A button with a cool-down animation and a count over it. It asks its source for both every frame:
///
///     button->setStateSource([&](UISkillButton*, UISkillButton::SkillState& state, int skill) {
///         state.ready = hero.canCast(skill);
///     });
class UISkillButton : public CreateT<UISkillButton, UIBase> {
public:
    struct SkillState {
        /// The first one that names an animation is shown for good.
        AnimationID overlay{.classIndex = -1, .actionId = -1};
        bool ready = true;
        /// Shown while above 0.
        int count = 0;
    };
    using StateSource = std::function<void(UISkillButton* button, SkillState& wanted, int skillValue)>;

    UISkillButton(const std::string& formName, const std::string& elementName,
                  const UISourceControlData& control);

    void setStateSource(StateSource source) { stateSource_ = std::move(source); }
    void update(float dt) override;

    void setContentSize(engine::Size size) override;
    void setVisible(bool visible) override;

    void setTouchEnterCallback(ElementCallback callback) override;
    void setTouchingCallback(ElementCallback callback) override;
    void setTouchEndCallback(ElementCallback callback) override;
    void setTouchDoubleCallback(ElementCallback callback) override;
    void setTouchCancelCallback(ElementCallback callback) override;
    void setTouchEnable(bool enable) override { button_->setTouchEnable(enable); }
    bool isTouchEnable() const override { return button_->isTouchEnable(); }
    void setEnableUserTouch(bool enable) override { button_->setEnableUserTouch(enable); }
    bool getEnableUserTouch() const override { return button_->getEnableUserTouch(); }

private:
    void initWith(const ElementData& data);
    void addHiddenOverButton(Node* node);
    void showOverlay();

    UIButton* button_;
    AniPlayer* coolDown_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Ref<AniPlayer> overlay_;
    int skillValue_ = 0;
    SkillState wanted_;
    SkillState shown_;
    StateSource stateSource_;
};

} // namespace varnCore
