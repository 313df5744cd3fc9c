/*
 * Draws the stencil's tree between beginStencil() and endStencil(), then the content, and ends
 * with popClip(). The stencil is not among the children, so entering and leaving the stage is
 * passed on to it here.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) {
        return;
    }
    // Holds the old stencil through its onExit(), with the new one already in place.
    const Ref<Node> old = std::exchange(stencil_, stencil);
    if (old != nullptr && old->isRunning()) {
        old->onExit();
    }
    if (stencil != nullptr && isRunning()) {
        stencil->onEnter();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    // A child's callback may have set a stencil that has already entered.
    if (stencil_ != nullptr && !stencil_->isRunning()) {
        stencil_->onEnter();
    }
}

void ClippingNode::onExit() {
    if (stencil_ != nullptr && stencil_->isRunning()) {
        stencil_->onExit();
    }
    Node::onExit();
}

void ClippingNode::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) {
        return;
    }
    const Transform toWorld = combine(parentToWorld, getLocalTransform());
    renderer.beginStencil(alphaThreshold_, inverted_);
    if (const Ref<Node> stencil = stencil_) {
        stencil->visit(renderer, toWorld);
    }
    renderer.endStencil();
    visitContent(renderer, toWorld);
    renderer.popClip();
}

} // namespace engine
