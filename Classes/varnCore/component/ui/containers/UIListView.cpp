/*
 * Wraps an inner list view that does the scrolling, while the outer element takes part in the
 * form's layout and actions. The control's data configures the list; once the children are
 * complete, each is taken off the element and put into a cell of the list. Events from the manager
 * switch the list off and on. The list does not follow the size of the element by itself, so code
 * that changes the rectangle has to end with fitList.
 */
#include "varnCore/component/ui/containers/UIListView.h"

#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

enum class Property { Direction = 3, Bounce, Gravity, ItemMargin, Inertia, Magnet, ScrollBar, BarX, BarY };

} // namespace

UIListView::UIListView(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& control)
    : list_(CustomListView::create()) {
    initWith(ElementData(formName, elementName, control));
}

void UIListView::initWith(const ElementData& data) {
    list_->setCascadeColorAndOpacityEnabled(true);
    list_->setDirection(static_cast<ScrollView::Direction>(data.getInt(Property::Direction)));
    list_->setBounceEnabled(data.isOn(Property::Bounce));
    list_->setGravity(static_cast<ListView::Gravity>(data.getInt(Property::Gravity)));
    list_->setItemsMargin(data.getFloat(Property::ItemMargin));
    list_->setInertiaEnabled(data.isOn(Property::Inertia));
    list_->setMagnet(static_cast<ListView::Magnet>(data.getInt(Property::Magnet)));
    list_->setScrollBarEnabled(data.isOn(Property::ScrollBar));
    list_->setScrollBarPositionFromCorner({data.getInt(Property::BarX), data.getInt(Property::BarY)});
    // A list built during a tutorial starts disabled and is enabled by the resume event.
    list_->setEnabled(!UIManager::getInstance()->isTutorialRunning());
    addChild(list_);

    initLayout(data);
    initAnchorAndActions(data);
    listenToPauses();
}

void UIListView::onEnter() {
    UIBase::onEnter();
    // The manager forgets an element that leaves the stage, as one does that moves into a clip box.
    listenToPauses();
}

// Called from the constructor and again on every entry to the stage. The callbacks capture this,
// and the element is passed along as their owner.
void UIListView::listenToPauses() {
    UIManager& manager = *UIManager::getInstance();
    manager.registerUIRefreshFunctionWithName(UIManager::kPauseScrollEvent, this,
                                              [this] { list_->setEnabled(false); });
    manager.registerUIRefreshFunctionWithName(UIManager::kResumeScrollEvent, this,
                                              [this] { list_->setEnabled(true); });
}

// Whatever the type, the element is placed by its centre, which is what fitList relies on.
void UIListView::setAnchorType(UIAnchorType type) {
    placeAtAnchor(UIAnchorType::Centre);
    UIBase::setAnchorType(type);
    fitList();
}

void UIListView::alignWith(bool vertical, UIBase* a, UIBase* b) {
    UIBase::alignWith(vertical, a, b);
    fitList();
}

// For an element of 300 by 200 the list goes to (-150, -100), so that its rectangle is centred on
// the element's origin.
void UIListView::fitList() {
    list_->setContentSize(getContentSize());
    list_->setPosition(-getContentSize().centre());
}

void UIListView::onChildCreateComplete() {
    // The Ref keeps the item alive between leaving this parent and joining its cell.
    for (const Ref<UIBase>& item : getChildElements()) {
        // It stays in the element list, so it is still found by name and runs its enter action.
        Node::removeChild(item, false);
        pushBackCustomItem(item);
    }
}

// The list lines up cells and not items, so an item can keep its own anchor. The cell copies the
// item's size at this moment; if the item is resized later, the cell keeps the old size.
void UIListView::pushBackCustomItem(UIBase* item) {
    auto* cell = engine::create<Node>();
    cell->setContentSize(item->getContentSize());
    cell->setCascadeColorAndOpacityEnabled(true);
    cell->addChild(item);
    // Puts the item's anchor at the matching point of the cell: an 80 by 60 item with its anchor
    // at (0.5, 0.5) goes to (40, 30), which fills the cell exactly.
    item->settleAt(anchorPointOf(item->getAnchorType()) * item->getContentSize().toVec2());
    list_->pushBackItem(cell);
}

} // namespace varnCore
