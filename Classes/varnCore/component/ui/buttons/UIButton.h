#pragma once

#include "varnCore/component/ui/buttons/Press.h"
#include "varnCore/component/ui/pictures/UIAniBox.h"

#include <span>

namespace varnCore {

/// An animation box that answers a press. A click fires the touch-end callback and then the click action:
///
///     button->setTouchEndCallback([](UIBase*) { ... }); // in a screen class: onTap("bt1", [] { ... })
class UIButton : public CreateSimpleT<UIButton, UIAniBox> {
public:
    UIButton() = default;
    UIButton(const std::string& formName, const std::string& elementName, const UISourceControlData& control);

    /// A widget that wraps a button passes false: its properties from the tenth on are its own.
    void initWith(const ElementData& data, bool isButtonControl);

    void setTouchingCallback(ElementCallback callback) override;
    void setTouchDoubleCallback(ElementCallback callback) override;
    void setTouchEnable(bool enable) override;

    /// A tick, twenty times a second, once a touching or double callback is set.
    void update(float dt) override;
    void onExit() override;

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    virtual void onTouchCancel(const engine::Touch& touch);
    virtual void onTouchesBegan(std::span<const engine::Touch> touches);
    virtual void onTouchesMoved(std::span<const engine::Touch> touches);
    virtual void onTouchesEnded(std::span<const engine::Touch> touches);

private:
    /// How the button looks pressed, or released: by the first of these that it has.
    struct Feedback {
        int action = kNoAction;
        AnimationID animation;
        float scale = 1;
    };

    static constexpr int kNoFinger = -1;

    void listenToOneFinger(bool swallow);
    void listenToAllFingers();
    void reportToControlManager(int index);
    void startTicking();
    void show(const Feedback& feedback);
    void letGo();
    void noteTap();
    bool isInside(const engine::Touch& touch) const;
    const engine::Touch* findTrackedFinger(std::span<const engine::Touch> touches) const;

    Press press_;
    Feedback pressed_;
    Feedback released_;
    bool swapsAnimations_ = false;
    int clickAction_ = kNoAction;

    bool multiTouch_ = false;
    bool multiTouchEnabled_ = true;
    int trackedFinger_ = kNoFinger;

    bool ticking_ = false;
    int tickCount_ = 0;
    int firstTapTick_ = 0;
    bool awaitsFirstTap_ = true;
};

} // namespace varnCore
