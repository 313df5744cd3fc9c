#pragma once

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"
#include "varnCore/component/core/CreateT.h"
#include "varnCore/component/ui/Delegate.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace varnCore {

class ElementData;
struct PropertyIndex;
struct UISourceControlData;

/// The node that every form and every widget is made of. It knows which element of the screen data it
/// stands for, runs its enter and out actions, keeps the touch callbacks that widgets fire, and finds the
/// elements below it:
///
///     if (auto* score = form->find<UILabelFNT>("tb1")) { ... }
///
/// docs/screens.md tells where an element's origin lies and how it is pinned to the screen.
class UIBase : public CreateT<UIBase, engine::Node> {
public:
    /// Which point of its rectangle an element's position names.
    enum class UIAnchorType {
        Centre,
        TopLeft,
        BottomLeft,
        TopRight,
        BottomRight,
        TopCentre,
        BottomCentre,
        LeftMiddle,
        RightMiddle,
    };

    enum class TouchEvent { Enter, Touching, End, Double, Cancel };

    /// Takes an element's enter or out action, which may be null, and gives the action to run instead.
    using ActionWrapper = std::function<engine::ActionPtr(engine::ActionPtr)>;

    static constexpr int kNoAction = -1;
    static constexpr int kEnterActionTag = 100;
    static constexpr int kOutActionTag = 101;

    /// The point that the type names, from (0, 0) bottom-left to (1, 1) top-right. Any other is the centre.
    static engine::Vec2 anchorPointOf(UIAnchorType type);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Names

    void setUIElementName(const std::string& formName, const std::string& elementName);
    const std::string& getFormName() const { return formName_; }
    const std::string& getElementName() const { return elementName_; }

    /// True of a form root and of a screen object.
    bool standsForWholeForm() const;

    // Elements

    /// Takes in an element that stands at a screen position, keeping it there.
    virtual void addElement(UIBase* element);

    /// What addElement() took in, in that order. A copy, so it may be walked while the tree changes.
    std::vector<engine::Ref<UIBase>> getElements() const;

    /// The children that are elements, by ascending z.
    std::vector<engine::Ref<UIBase>> getChildElements() const;

    /// The parent, when that is an element.
    UIBase* getFather() const;

    using Node::addChild;

    /// With `fit` the child is scaled to this element's size.
    void addChild(Node* child, int z, bool fit);
    void addChild(Node* child, int z, const char* name) { addChild(child, z, std::string(name)); }

    void removeFromParent(bool cleanup = true) override;

    UIBase* findChildByName(const std::string& formName, const std::string& elementName);
    UIBase* findChildByIndex(int formIndex, int elementIndex);

    /// The element of this form by that name, here or below. One of another kind counts as missing.
    template <class T = UIBase>
    T* find(const std::string& elementName) {
        return dynamic_cast<T*>(findChildByName(formName_, elementName));
    }

    // Placement

    void setContentSize(engine::Size size) override;

    UIAnchorType getAnchorType() const { return anchorType_; }
    virtual void setAnchorType(UIAnchorType type) { anchorType_ = type; }

    /// As the screen data gives it, with y measured down from the top.
    const engine::Rect& getDesignRect() const { return designRect_; }

    /// Where the element is put back before each enter action.
    engine::Vec2 getOriginPosition() const { return originPosition_; }
    void setOriginPosition(engine::Vec2 position) { originPosition_ = position; }

    /// Sets the position and the origin position.
    void settleAt(engine::Vec2 position);

    /// The sum of the positions of this element and its fathers.
    engine::Vec2 getWorldPosition() const;
    bool isInScreen() const;

    /// Where the element's rectangle lies at present, leaving its own scale and rotation aside.
    engine::Rect getRectOnScreen() const;

    /// Called once all below the element is built. Pins it as its anchor flags say.
    virtual void onChildCreateComplete();

    /// Stretches the element sideways over `a` and `b`, or downwards over the gap between them.
    virtual void alignWith(bool vertical, UIBase* a, UIBase* b);

    // Enter and out actions, of this element and of all below it

    virtual void beforeRunEnterAction();
    virtual void runEnterActionBy(const ActionWrapper& wrapper);
    virtual void runEnterAction() { runEnterActionBy({}); }
    virtual void runOutActionBy(const ActionWrapper& wrapper);
    virtual void runOutAction() { runOutActionBy({}); }

    Delegate& getEnterDelegate() { return enterDelegate_; }
    Delegate& getExitDelegate() { return exitDelegate_; }
    Delegate& getEnterDoneDelegate() { return enterDoneDelegate_; }
    Delegate& getOutDoneDelegate() { return outDoneDelegate_; }

    // Touch

    virtual void setTouchEnterCallback(ElementCallback callback);
    virtual void setTouchingCallback(ElementCallback callback);
    virtual void setTouchEndCallback(ElementCallback callback);
    virtual void setTouchDoubleCallback(ElementCallback callback);
    virtual void setTouchCancelCallback(ElementCallback callback);

    virtual void setSwallowTouches(bool swallow);
    virtual bool isSwallowTouches() const;

    /// Whether this one widget answers touches.
    virtual void setEnableUserTouch(bool enable) { userTouch_ = enable; }
    virtual bool getEnableUserTouch() const { return userTouch_; }

    /// Switched off, the element swallows every touch for itself and for all that is drawn below it.
    virtual void setTouchEnable(bool enable);
    virtual bool isTouchEnable() const { return touchHideLayer_ == nullptr; }
    void releaseTouchHideLayer();

    /// Relative to the element's origin.
    const engine::Rect& getTouchRect() const { return touchRect_; }

    /// At the origin's place on screen; scale and rotation do not change it.
    engine::Rect getTouchRectInWorldTransform() const;

protected:
    /// Name, z order, design rectangle, size and visibility; the element is put at its rectangle's centre.
    void initLayout(const ElementData& data);
    void initActions(const ElementData& data, PropertyIndex enter, PropertyIndex out);

    /// For the many controls whose first three properties are anchor type, enter action and out action.
    void initAnchorAndActions(const ElementData& data);

    /// Also sets the size, and puts the element at the rectangle's centre.
    void setDesignRect(const engine::Rect& rect);

    /// Takes the design size and moves to that point of the design rectangle, in the father's space.
    void placeAtAnchor(UIAnchorType type);

    /// Where the middle of the touch rectangle lies in the element's own space.
    engine::Vec2 getContentCentre() const { return touchRect_.centre(); }

    /// Moves to a point given in screen coordinates, and makes that the origin position.
    void settleAtWorld(engine::Vec2 point);

    /// A fresh copy of a control action, without its initial state; null for a negative id.
    static engine::ActionPtr controlAction(int actionId);

    /// Adds a one-finger listener, the one that setSwallowTouches() speaks to.
    engine::TouchListener& listenToTouches(bool swallow);

    /// Shown, not switched off for the user, not busy, and in the manager's touch group.
    bool acceptsTouches() const;
    bool isEnteringOrLeaving() const { return hasAction(kEnterActionTag) || hasAction(kOutActionTag); }
    void setBusy(bool busy) { busy_ = busy; }

    bool hasTouchCallback(TouchEvent event) const;
    void fireTouchCallback(TouchEvent event);

private:
    void pinByAnchorFlags(const UIBase& father);
    void runTransition(int actionId, int tag, const ActionWrapper& wrapper);
    void storeTouchCallback(TouchEvent event, ElementCallback callback);

    std::string formName_;
    std::string elementName_;
    int formIndex_ = -1;
    int elementIndex_ = -1;
    std::vector<engine::Weak<UIBase>> elements_;

    UIAnchorType anchorType_ = UIAnchorType::Centre;
    engine::Rect designRect_;
    engine::Vec2 originPosition_{0, 0};
    int anchorFlags_ = -1;
    int zOrder_ = -1;

    int enterActionId_ = kNoAction;
    int outActionId_ = kNoAction;
    Delegate enterDelegate_;
    Delegate exitDelegate_;
    Delegate enterDoneDelegate_;
    Delegate outDoneDelegate_;

    engine::Rect touchRect_;
    engine::Ref<engine::TouchListener> touchListener_;
    engine::Weak<Node> touchHideLayer_;
    std::array<ElementCallback, 5> touchCallbacks_;
    int touchGroupMask_ = 0;
    bool userTouch_ = true;
    bool busy_ = false;
};

} // namespace varnCore
