/*
 * Gives screen elements their shared behaviour: identity by form and element name, placement from
 * a y-down design rectangle, enter and out actions, and touch state. initLayout() loads the layout
 * data, addElement() then turns the position into the parent's space, and onChildCreateComplete()
 * pins it to the real screen if it has anchor flags. settleAt() sets the position and
 * originPosition_ together, and an enter action starts from that stored place. Searches and
 * actions walk elements_, which addElement() fills; a node given to a plain addChild() is drawn
 * but not listed there.
 */
#include "varnCore/component/ui/UIBase.h"

#include "engine/Services.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <utility>

namespace varnCore {

using namespace engine;

namespace {

using Block = ScreenData::FormDataType;

constexpr int kTouchHideZ = 100000;
constexpr float kNotchHeight = 70;

// -1 has every bit set, so it must be ruled out before the flags are tested one by one;
// onChildCreateComplete() does so.
constexpr int kNotPinned = -1;
// Single bits, so that one horizontal and one vertical flag combine: 65 is left and top.
constexpr int kPinLeft = 1;
constexpr int kPinCentre = 2;
constexpr int kPinRight = 4;
constexpr int kPinBelowNotch = 8;
constexpr int kPinMiddle = 16;
constexpr int kPinBottom = 32;
constexpr int kPinTop = 64;

constexpr std::array<Vec2, 9> kAnchorPoints{
    {{0.5F, 0.5F}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5F, 1}, {0.5F, 0}, {0, 0.5F}, {1, 0.5F}}};

Size designSize() {
    return GlobleConfig::getInstance()->designSize;
}

/// `slack` is how much wider the area is than the design.
float pinnedX(int flags, float x, float slack) {
    // The first matching flag wins. With x 300 and a slack of 100, left gives 300, centre 350,
    // right 400, and no horizontal flag 0.
    if ((flags & kPinLeft) != 0) {
        return x;
    }
    if ((flags & kPinCentre) != 0) {
        return x + slack / 2;
    }
    return (flags & kPinRight) != 0 ? x + slack : 0;
}

/// Measured down from the top. `slack` is how much taller the area is than the design.
float pinnedY(int flags, float y, float slack) {
    if ((flags & kPinBelowNotch) != 0) {
        return UIManager::getInstance()->hasNotch() ? y + kNotchHeight : y;
    }
    if ((flags & kPinTop) != 0) {
        return y;
    }
    if ((flags & kPinMiddle) != 0) {
        return y + slack / 2;
    }
    return (flags & kPinBottom) != 0 ? y + slack : 0;
}

Rect rectAt(Vec2 origin, Size size) {
    return {origin.x, origin.y, size.width, size.height};
}

} // namespace

Vec2 UIBase::anchorPointOf(UIAnchorType type) {
    const auto index = static_cast<std::size_t>(type);
    // An index outside the table falls back to the centre; a negative one becomes a huge unsigned
    // number and is caught too.
    return kAnchorPoints[index < kAnchorPoints.size() ? index : 0];
}

bool UIBase::init() {
    setCascadeColorAndOpacityEnabled(true);
    // Keeps the mask in force now; acceptsTouches() later compares it with the manager's mask of
    // that time.
    touchGroupMask_ = UIManager::getInstance()->getTouchGroupMask();
    return true;
}

void UIBase::initLayout(const ElementData& data) {
    // Named with its class so that a derived init() is not run from here.
    UIBase::init();
    setUIElementName(data.getFormName(), data.getElementName());
    // Kept as a field because addElement() needs it when a parent takes this element in.
    zOrder_ = data.getBlock(Block::ZOrder);
    setLocalZOrder(zOrder_);
    setDesignRect(data.getRect());
    Node::setVisible(data.getBlock(Block::Hidden) != 1);
}

void UIBase::initActions(const ElementData& data, PropertyIndex enter, PropertyIndex out) {
    enterActionId_ = data.getInt(enter);
    outActionId_ = data.getInt(out);
}

void UIBase::initAnchorAndActions(const ElementData& data) {
    enum class Property { Anchor, EnterAction, OutAction };
    setAnchorType(static_cast<UIAnchorType>(data.getInt(Property::Anchor)));
    initActions(data, Property::EnterAction, Property::OutAction);
}

void UIBase::onEnter() {
    Node::onEnter();
    enterDelegate_(this);
}

void UIBase::onExit() {
    exitDelegate_(this);
    Node::onExit();
    UIManager::getInstance()->removeUIRefreshByNameFunction(this);
}

// Names and elements

void UIBase::setUIElementName(const std::string& formName, const std::string& elementName) {
    const UIManager& manager = *UIManager::getInstance();
    const UIManager::UIDataIndex& index = manager.getUIDataIndexByName(formName, elementName);
    formName_ = formName;
    elementName_ = elementName;
    formIndex_ = index.formIndex;
    elementIndex_ = index.elementIndex;
    // Without an element name the flags stay as they were. The two indices have to be set before
    // this read.
    if (!elementName.empty()) {
        anchorFlags_ = manager.getBlockDataByType(formIndex_, elementIndex_, Block::AnchorFlags);
    }
}

bool UIBase::standsForWholeForm() const {
    return elementName_.empty() || elementName_ == formName_;
}

void UIBase::addElement(UIBase* element) {
    // An element that already has a parent is refused, so adding the same one twice leaves one
    // entry.
    if (element == nullptr || element->getParent() != nullptr) {
        return;
    }
    elements_.emplace_back(element);
    addChild(element, element->zOrder_);
    // The position was set without a parent and so in world terms; here it becomes relative to
    // this element, and originPosition_ with it.
    element->settleAt(convertToNodeSpace(element->getPosition()));
}

// Copies the live entries into a list of its own, so a caller's loop goes on when a callback adds
// or removes elements.
std::vector<Ref<UIBase>> UIBase::getElements() const {
    std::vector<Ref<UIBase>> alive;
    alive.reserve(elements_.size());
    for (UIBase* element : elements_) {
        if (element != nullptr) {
            alive.emplace_back(element);
        }
    }
    return alive;
}

std::vector<Ref<UIBase>> UIBase::getChildElements() const {
    std::vector<Ref<UIBase>> elements;
    for (Node* child : getChildren()) {
        if (auto* element = dynamic_cast<UIBase*>(child)) {
            elements.emplace_back(element);
        }
    }
    return elements;
}

UIBase* UIBase::getFather() const {
    return dynamic_cast<UIBase*>(getParent());
}

void UIBase::addChild(Node* child, int z, bool fit) {
    const Size size = child != nullptr ? child->getContentSize() : Size{};
    // A child with a zero side is left unscaled, as the division needs both sides. A child of 100
    // by 50 in an element of 200 by 200 gets the scale (2, 4).
    if (fit && size.width != 0 && size.height != 0) {
        child->setScale(getContentSize().toVec2() / size.toVec2());
    }
    addChild(child, z);
}

void UIBase::removeFromParent(bool cleanup) {
    // Done while the parent is still known; afterwards getFather() would give null and the entry
    // would stay in the father's list.
    if (UIBase* father = getFather()) {
        std::erase_if(father->elements_, [this](const UIBase* element) { return element == this; });
    }
    Node::removeFromParent(cleanup);
}

UIBase* UIBase::findChildByName(const std::string& formName, const std::string& elementName) {
    const UIManager::UIDataIndex& index =
        UIManager::getInstance()->getUIDataIndexByName(formName, elementName);
    return findChildByIndex(index.formIndex, index.elementIndex);
}

UIBase* UIBase::findChildByIndex(int formIndex, int elementIndex) {
    if (formIndex < 0 || elementIndex < 0) {
        return nullptr;
    }
    if (formIndex == formIndex_ && elementIndex == elementIndex_) {
        return this;
    }
    for (UIBase* element : elements_) {
        if (UIBase* found =
                element != nullptr ? element->findChildByIndex(formIndex, elementIndex) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

// Placement

void UIBase::setContentSize(Size size) {
    Node::setContentSize(size);
    // Relative to the anchor: at 200 by 100 with a centred anchor the origin is (-100, -50).
    touchRect_ = rectAt(-anchorPointOf(anchorType_) * size.toVec2(), size);
}

void UIBase::setDesignRect(const Rect& rect) {
    designRect_ = rect;
    setContentSize(rect.size());
    settleAt(Tools::ConvertPointFromGL(rect.centre()));
}

void UIBase::placeAtAnchor(UIAnchorType type) {
    anchorType_ = type;
    // anchorType_ has to be set before this, because setContentSize() derives the touch rectangle
    // from it.
    setContentSize(designRect_.size());
    // Leads from the centre to the anchor: for anchor (0, 1) and a size of 200 by 100 the offset
    // is (-100, 50).
    const Vec2 offset = (anchorPointOf(type) - 0.5F) * designRect_.size().toVec2();
    Vec2 position = Tools::ConvertPointFromGL(designRect_.centre()) + offset;
    // The position is made relative to the father's centre, unless the father has no design
    // rectangle.
    if (const UIBase* father = getFather(); father != nullptr && father->designRect_ != Rect{}) {
        position -= Tools::ConvertPointFromGL(father->designRect_.centre());
    }
    settleAt(position);
}

void UIBase::settleAt(Vec2 position) {
    setPosition(position);
    originPosition_ = position;
}

void UIBase::settleAtWorld(Vec2 point) {
    settleAt(getParent() != nullptr ? getParent()->convertToNodeSpace(point) : point);
}

Vec2 UIBase::getWorldPosition() const {
    const UIBase* father = getFather();
    // Adds plain positions up to the first parent that is not a UIBase, leaving scale and rotation
    // out.
    return father != nullptr ? getPosition() + father->getWorldPosition() : getPosition();
}

bool UIBase::isInScreen() const {
    return rectAt(convertToWorldSpace({0, 0}), getContentSize()).intersects(rectAt({0, 0}, designSize()));
}

Rect UIBase::getRectOnScreen() const {
    const Vec2 position = convertToWorldSpace(getAnchorPoint() * getContentSize().toVec2());
    return rectAt(position + touchRect_.origin(), getContentSize());
}

void UIBase::onChildCreateComplete() {
    if (const UIBase* father = getFather(); father != nullptr && anchorFlags_ != kNotPinned) {
        pinByAnchorFlags(*father);
    }
}

void UIBase::pinByAnchorFlags(const UIBase& father) {
    const Rect area =
        father.standsForWholeForm() ? rectAt({0, 0}, view().getDesignSize()) : father.designRect_;
    const Vec2 middle = designRect_.centre();
    const float x = pinnedX(anchorFlags_, middle.x, area.width - designSize().width);
    const float y = pinnedY(anchorFlags_, middle.y, area.height - designSize().height);
    // Turns y over for the world. In a whole form with a design height of 960, a screen of 1136
    // and a bottom pin at 900, the slack is 176, y becomes 1076 and the result 60, as far from the
    // bottom as designed.
    settleAtWorld({area.x + x, area.height - (area.y + y)});
}

void UIBase::alignWith(bool vertical, UIBase* a, UIBase* b) {
    if (a == nullptr || b == nullptr) {
        return;
    }
    const Vec2 from = a->getWorldPosition() - a->getContentSize().centre();
    const Vec2 to = b->getWorldPosition() + b->getContentSize().centre();
    const Vec2 middle = (from + to) / 2.0F;
    if (vertical) {
        settleAtWorld({getWorldPosition().x, middle.y});
        setContentSize({getContentSize().width, from.y - to.y});
    } else {
        settleAtWorld({middle.x, getWorldPosition().y});
        setContentSize({to.x - from.x, getContentSize().height});
    }
}

// Enter and out actions

void UIBase::beforeRunEnterAction() {
    for (UIBase* element : getElements()) {
        element->beforeRunEnterAction();
    }
}

void UIBase::runEnterActionBy(const ActionWrapper& wrapper) {
    // A skipped element also does not start its children's actions or tell enterDoneDelegate_.
    if (UIManager::getInstance()->isElementSkipEnterAction(formName_, elementName_)) {
        return;
    }
    // An earlier action may have left the element displaced, so it starts from its settled place
    // again.
    setPosition(originPosition_);
    runTransition(enterActionId_, kEnterActionTag, wrapper);
    for (UIBase* element : getElements()) {
        element->runEnterAction();
    }
    // Called in the same pass that starts the actions, without waiting for them to finish.
    enterDoneDelegate_(this);
}

void UIBase::runOutActionBy(const ActionWrapper& wrapper) {
    if (UIManager::getInstance()->isElementSkipOutAction(formName_, elementName_)) {
        return;
    }
    runTransition(outActionId_, kOutActionTag, wrapper);
    for (UIBase* element : getElements()) {
        element->runOutAction();
    }
    outDoneDelegate_(this);
}

void UIBase::runTransition(int actionId, int tag, const ActionWrapper& wrapper) {
    // Both tags are stopped, so an out action does not compete with an enter action still under
    // way.
    stopActionsByTag(kEnterActionTag);
    stopActionsByTag(kOutActionTag);
    if (actionId != kNoAction) {
        TovoActionDataManager::getInstance()->runActionByNodeBy(this, actionId, wrapper, tag);
    } else if (wrapper) {
        // With no action of its own the element still runs what the wrapper adds; the wrapper has
        // to accept null.
        runAction(wrapper(nullptr));
    }
}

ActionPtr UIBase::controlAction(int actionId) {
    return actionId >= 0 ? TovoActionDataManager::getInstance()->getGameActionBy(actionId) : nullptr;
}

// Touch

void UIBase::setTouchEnterCallback(ElementCallback callback) {
    storeTouchCallback(TouchEvent::Enter, std::move(callback));
}

void UIBase::setTouchingCallback(ElementCallback callback) {
    storeTouchCallback(TouchEvent::Touching, std::move(callback));
}

void UIBase::setTouchEndCallback(ElementCallback callback) {
    storeTouchCallback(TouchEvent::End, std::move(callback));
}

void UIBase::setTouchDoubleCallback(ElementCallback callback) {
    storeTouchCallback(TouchEvent::Double, std::move(callback));
}

void UIBase::setTouchCancelCallback(ElementCallback callback) {
    storeTouchCallback(TouchEvent::Cancel, std::move(callback));
}

void UIBase::storeTouchCallback(TouchEvent event, ElementCallback callback) {
    touchCallbacks_[static_cast<std::size_t>(event)] = std::move(callback);
}

bool UIBase::hasTouchCallback(TouchEvent event) const {
    return touchCallbacks_[static_cast<std::size_t>(event)] != nullptr;
}

void UIBase::fireTouchCallback(TouchEvent event) {
    // A copy, because a callback may replace itself.
    if (const ElementCallback callback = touchCallbacks_[static_cast<std::size_t>(event)]) {
        callback(this);
    }
}

TouchListener& UIBase::listenToTouches(bool swallow) {
    touchListener_ = addListener<TouchListener>();
    touchListener_->swallowsTouches = swallow;
    return *touchListener_;
}

void UIBase::setSwallowTouches(bool swallow) {
    if (touchListener_ != nullptr) {
        touchListener_->swallowsTouches = swallow;
    }
}

bool UIBase::isSwallowTouches() const {
    return touchListener_ != nullptr && touchListener_->swallowsTouches;
}

bool UIBase::acceptsTouches() const {
    // Every bit of the element's mask must be set in the manager's: 3 against 1 leaves 2 over and
    // fails, while 0 passes this test.
    const bool inGroup = (touchGroupMask_ & ~UIManager::getInstance()->getTouchGroupMask()) == 0;
    return userTouch_ && !busy_ && inGroup && isShown();
}

void UIBase::setTouchEnable(bool enable) {
    if (enable) {
        releaseTouchHideLayer();
    } else if (touchHideLayer_ == nullptr) {
        // Takes the element's present size; a later setContentSize() does not resize the layer.
        touchHideLayer_ = engine::create<ColorLayer>(kTransparent, getContentSize());
        addChild(touchHideLayer_, kTouchHideZ);
        auto* listener = touchHideLayer_->addListener<TouchListener>();
        listener->swallowsTouches = true;
        listener->onBegan = [](const Touch& touch) {
            touch.stopPropagation();
            return true;
        };
    }
}

void UIBase::releaseTouchHideLayer() {
    // The field is cleared at once though the layer goes later, so a setTouchEnable(false) in
    // between makes a fresh layer.
    if (Node* layer = std::exchange(touchHideLayer_, nullptr)) {
        scheduler().postFor(layer, [layer] { layer->removeFromParent(); });
    }
}

Rect UIBase::getTouchRectInWorldTransform() const {
    return rectAt(convertToWorldSpace({0, 0}) + touchRect_.origin(), touchRect_.size());
}

} // namespace varnCore
