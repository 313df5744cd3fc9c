/*
 * Forwards the overlay's touches and frames to TeachManager with itself as argument, and builds
 * the clipping pair that steps draw into.
 */
#include "varnCore/component/teach/UITeachLayerBase.h"

#include "varnCore/component/teach/TeachManager.h"

namespace varnCore {

using namespace engine;

UITeachLayerBase::UITeachLayerBase() : clippingNode_(engine::create<ClippingNode>(engine::create<Node>())) {
    setUIElementName("_teach", "_teach");

    TouchListener& listener = listenToTouches(true);
    listener.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    scheduleUpdate();

    // Inverting turns the stencil shapes into holes; otherwise the mask would show only inside
    // them.
    clippingNode_->setInverted(true);
    clippingNode_->setAlphaThreshold(0.5F);
    addChild(clippingNode_);
}

bool UITeachLayerBase::onTouchBegan(const Touch& touch) {
    return TeachManager::getInstance()->doTouchBegan(*this, touch);
}

void UITeachLayerBase::onTouchMoved(const Touch& touch) {
    TeachManager::getInstance()->doTouchMoved(*this, touch);
}

void UITeachLayerBase::onTouchEnded(const Touch& touch) {
    TeachManager::getInstance()->doTouchEnded(*this, touch);
}

void UITeachLayerBase::update(float dt) {
    TeachManager::getInstance()->update(*this, dt);
    // Counted after the call, so the manager reads 0 tutorial frames during the first update.
    ++tutorialFrames_;
    ++stepFrames_;
}

} // namespace varnCore
