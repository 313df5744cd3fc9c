/*
 * Builds and removes what a tutorial step puts on its overlay, reading images, areas and action
 * ids from the step's numbered fields. Holes go into the stencil node and the mask into the
 * clipping node, while the bubble and the hand are children of the overlay itself. Props are found
 * again by tag, so no pointers are kept between steps. Apart from the mask, a prop is a plain
 * wrapper node that runs the show and remove actions for its content.
 */
#include "varnCore/component/teach/TeachProps.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/teach/UITeachLayerBase.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/text/UIRichTextSimple.h"

namespace varnCore::teachProps {

using namespace engine;

namespace {

namespace bubble {
enum Field {
    kShown,
    kText,
    kArea,
    kBackground,
    kCapOrigin,
    kCapSize,
    kTextInset,
    kLineSpacing,
    kShowAction,
    kRemoveAction
};
}

/// Puts a plain node around `content`, so that control actions find it unscaled and at rest.
Node& place(Node& parent, Tag tag, Node* content, Vec2 at) {
    auto* prop = create<Node>();
    // Without the cascade, a fade run on the wrapper would not reach the content.
    prop->setCascadeColorAndOpacityEnabled(true);
    prop->addChild(content);
    prop->setPosition(Tools::ConvertPointToGL(at));
    parent.addChild(prop, 0, tag);
    return *prop;
}

void remove(Node& parent, Tag tag, int action) {
    Node* prop = parent.getChildByTag(tag);
    if (prop == nullptr) {
        return;
    }
    // Untagging first lets the next step put up a prop with the same tag while this one is still
    // leaving, and a second call no longer finds it.
    prop->setTag(Node::kNoTag);
    if (action < 0) {
        // Without an action the node still goes by way of the scheduler, not from inside this
        // call.
        scheduler().postFor(prop, [prop] { prop->removeFromParent(); });
        return;
    }
    TovoActionDataManager::getInstance()->runActionByNodeBy(
        prop, action, [](ActionPtr leaving) { return act::sequence(std::move(leaving), act::removeSelf()); });
}

Node* makeBackground(const TeachStep& step, int firstField, Size textSize) {
    const std::string& image = step.text(firstField + bubble::kBackground);
    if (image.empty()) {
        return nullptr;
    }
    auto* background = create<NineSliceSprite>(image);
    const Vec2 origin = step.point(firstField + bubble::kCapOrigin);
    const Vec2 size = step.point(firstField + bubble::kCapSize);
    // Both coordinates must differ from 0: an origin of (0, 8) leaves the insets unset.
    if (origin.x != 0 && origin.y != 0) {
        background->setCapInsets({origin.x, origin.y, size.x, size.y});
    }
    // The inset counts on both sides, so text of 100 by 40 with an inset of (10, 5) gets a
    // background of 120 by 50.
    const Vec2 inset = step.point(firstField + bubble::kTextInset);
    background->setContentSize({textSize.width + 2 * inset.x, textSize.height + 2 * inset.y});
    return background;
}

} // namespace

Node* findMask(const TeachStep& step) {
    return step.overlay.getClippingNode().getChildByTag(kMask);
}

Node& takeMask(const TeachStep& step) {
    // Created once; later steps find it by its tag and just change the opacity.
    if (findMask(step) == nullptr) {
        step.overlay.getClippingNode().addChild(create<ColorLayer>(kBlack), 0, kMask);
    }
    return *findMask(step);
}

void showMask(const TeachStep& step, int opacityField) {
    takeMask(step).setOpacity(toChannel(static_cast<float>(step.number(opacityField))));
}

void showHole(const TeachStep& step, Tag tag, int imageField, ActionFields actions, const Rect& area) {
    auto* shape = create<Sprite>(step.text(imageField));
    shape->setContentSize(area.size());
    Node& prop = place(step.overlay.getStencilNode(), tag, shape, area.centre());
    TovoActionDataManager::getInstance()->runActionByNode(&prop, step.action(actions.show));
}

void removeHole(const TeachStep& step, Tag tag, ActionFields actions) {
    remove(step.overlay.getStencilNode(), tag, step.action(actions.remove));
}

bool isOver(const Rect& area, const Touch& touch) {
    // The touch is turned into the y-down coordinates of the area before the test.
    return area.contains(Tools::ConvertPointFromGL(touch.location));
}

void showBubble(const TeachStep& step, int firstField, Vec2 shift) {
    const std::string& markup = step.text(firstField + bubble::kText);
    if (!step.isOn(firstField + bubble::kShown) || markup.empty()) {
        return;
    }
    const Rect area = step.rect(firstField + bubble::kArea);
    auto* text =
        UIRichTextSimple::create(markup, area, false, step.decimal(firstField + bubble::kLineSpacing));
    text->setPosition(0, 0);
    Node& prop = place(step.overlay, kBubble, text, area.centre() + shift);
    // The background needs the size of the laid-out text, so it is made last, and z -1 puts it
    // behind that text.
    prop.addChild(makeBackground(step, firstField, text->getRealSize()), -1);
    TovoActionDataManager::getInstance()->runActionByNode(&prop,
                                                          step.action(firstField + bubble::kShowAction));
}

void removeBubble(const TeachStep& step, int firstField) {
    remove(step.overlay, kBubble, step.action(firstField + bubble::kRemoveAction));
}

void showHand(const TeachStep& step, int animationField, ActionFields actions, Vec2 at, ActionPtr motion) {
    const auto [animation, action] = step.animation(animationField);
    // A negative animation or action number means no hand, and `motion` is then dropped unused.
    if (animation < 0 || action < 0) {
        return;
    }
    auto* hand = AniPlayer::create(UIManager::getInstance()->getAniFileNameByUIAniID(animation), action);
    Node& prop = place(step.overlay, kHand, hand, at);
    prop.runAction(std::move(motion));
    TovoActionDataManager::getInstance()->runActionByNode(&prop, step.action(actions.show));
}

void removeHand(const TeachStep& step, ActionFields actions) {
    remove(step.overlay, kHand, step.action(actions.remove));
}

} // namespace varnCore::teachProps
